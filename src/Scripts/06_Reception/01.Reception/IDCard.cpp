/*
 * Carries the card from the hand to the scanner and back to the receptionist. InitIDCard must come
 * before OnHandIDCard, which shows the card and unlocks touch. While held, the card hangs under
 * the master scene and not the hand; a release either gives it to the Scanner under it or sends it
 * back. After the scan, the Scanner calls ReturnToChar.
 */
#include "Scripts/06_Reception/01.Reception/IDCard.h"

#include "Engine/Content/Fields.h"
#include "Scripts/06_Reception/01.Reception/ReceptionActivity.h"
#include "Scripts/06_Reception/01.Reception/Scanner.h"
#include "Scripts/06_Reception/ReceptionMasterScene.h"
#include "Scripts/Common/CommonUtil.h"
#include "Scripts/Common/UISetter.h"

namespace Pomuru_Vetaria::Scripts::_06_Reception {

REGISTER_COMPONENT(IDCard);

namespace {

constexpr float kJumpPerUnit = 0.2f;

Ref<ReceptionActivity> Reception() {
    return ReceptionMasterScene::instance->GetCurrActivityInstance<ReceptionActivity>();
}

}  // namespace

void IDCard::OnCreate() {
    GrabObjectBase::OnCreate();
    _cardSr = GetComponent<SpriteRenderer>();
    // Hidden and locked until OnHandIDCard, though it already hangs in the hand.
    SetLocalScale(0);
    SetActiveTouch(false);
    _grabParent = ReceptionMasterScene::instance->Object();
}

void IDCard::InitIDCard(const std::string& spriteName, const Asset<Atlas>& atlas, Ref<SpriteRenderer> guideLine,
                        ObjectRef returnParent) {
    _guideLine = guideLine;
    _returnParent = returnParent;
    // Paused at once, so that the line blinks only from OnPress until OnRelease rewinds it.
    _guideSeq = UISetter::TweenSmoothBlinkLoop(_guideLine).Pause();
    UISetter::SetSprite(_cardSr, atlas, spriteName);
}

void IDCard::OnHandIDCard() {
    // Fixed once, here. A missed drop flies to this point, and BackInHand then corrects for where
    // the hand is by now.
    returnPos = Position();
    PlaySound("reception_card_appear");
    Tweens::Scale(this, defaultScale, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        PlayGuide();
        CommonUtil::UpdateColliderToSprite(bodyCollider2D, _cardSr->sprite);
        // Touch opens only after the growth, when the collider fits the sprite.
        SetActiveTouch(true);
    });
}

void IDCard::OnPress() {
    GrabObjectBase::OnPress();
    // Frees the card from the hand, whose animation would otherwise keep moving it during the
    // drag.
    SetParent(_grabParent);
    Object().SetRotation(0);
    FirstTouchEvent(0, {this, [this] { RefreshGrabInput(_cardSr); }});
    _guideSeq.Play();
    PauseGuide();
}

void IDCard::OnRelease() {
    GrabObjectBase::OnRelease();
    _guideSeq.Rewind();
    if (const Ref<Scanner> scanner = DropTargetAt<Scanner>(Position())) return StickTo(*scanner);
    ReturnToPosition({this, &IDCard::BackInHand}, false, kJumpPerUnit, 0.3f);
}

void IDCard::StickTo(Scanner& scanner) {
    PlaySound("reception_card_stick");
    ReceptionMasterScene::instance->SpawnParticleEffect(ReceptionActivity::kCardSticks, Position(), this);
    Reception()->CharCardIdle();
    UISetter::ReleaseScaleEvent(this);
    scanner.OnIDCard(this);
    SetActiveTouch(false);
}

void IDCard::BackInHand() {
    PlayGuide();
    SetParent(_returnParent);
    // The hand has swayed meanwhile; every miss would leave the card a little further from it.
    SetLocalPosition({});
}

void IDCard::ReturnToChar() {
    // Lifts the card above the order of 3 that the Scanner gave it.
    SetSortingOrder(10);
    PlaySound("reception_card_disappear");
    Tweens::Scale(this, 0, 0.5f).OnComplete(this, [this] { SetActive(false); });
    const Vec2 receptionist = Reception()->receptionChar->Position();
    // Runs together with the shrinking, half a second each. The arc grows with the distance: 5
    // units give a height of 1.
    Tweens::Jump(this, receptionist, distance(Position(), receptionist) * kJumpPerUnit, 0.5f);
}

}  // namespace Pomuru_Vetaria::Scripts::_06_Reception
