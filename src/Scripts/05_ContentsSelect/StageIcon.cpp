/*
 * Tells a tap from a vertical drag on one icon and acts on the result. A press is passed to the
 * column at once, because it may become a swipe. OnDrag then waits for enough vertical travel
 * before it pushes the shared holder, and OnRelease hands a drag back to the column or lets a tap
 * reach Choose. The column switches the icon's input on and off through SetIconTouchable.
 */
#include "Scripts/05_ContentsSelect/StageIcon.h"

#include "Engine/Content/Fields.h"
#include "Module/Firebase/FirebaseManager.h"
#include "Module/Input/Scripts/InputManager.h"
#include "Scripts/05_ContentsSelect/IconController.h"
#include "Scripts/Common/CommonUtil.h"
#include "Scripts/Common/GameData.h"
#include "Scripts/Common/UISetter.h"

namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect {

REGISTER_COMPONENT(StageIcon);

void StageIcon::Describe(Fields<StageIcon>& fields) {
    fields.Required("touchParticlePref", &StageIcon::touchParticlePref)
        .Required("disappearParticlePref", &StageIcon::disappearParticlePref);
}

void StageIcon::OnCreate() {
    _iconSr = GetComponent<SpriteRenderer>();
    _iconCollider2D = GetComponent<BoxCollider>();
    _iconInput = GetComponent<UserInput>();
    _iconInput->onPress.Add(this, &StageIcon::OnPress);
    _iconInput->onDrag.Add(this, &StageIcon::OnDrag);
    _iconInput->onRelease.Add(this, &StageIcon::OnRelease);
    // Stays off until the column offers the icon through SetIconTouchable.
    _iconInput->SetEnabled(false);
}

void StageIcon::InitIcon(Ref<IconController> controller, Ref<IconRowScroller> rowScroller, SIcon patient,
                         const std::string& spriteName, bool startScaleOne) {
    UISetter::SetSprite(_iconSr, controller->iconAtlas, spriteName);
    _controller = controller;
    _rowScroller = rowScroller;
    iconData = patient;
    // Without the start scale, the collider is not fitted until PlayScaleEvent has finished
    // growing the icon.
    if (!startScaleOne) return;
    SetLocalScale(_defaultScale);
    RefreshColliderScale();
}

void StageIcon::PlayScaleEvent() {
    Tweens::Scale(this, _defaultScale, 0.5f).SetEase(Ease::OutBack).OnComplete(this, &StageIcon::RefreshColliderScale);
}

void StageIcon::RefreshColliderScale() { CommonUtil::UpdateColliderToSprite(_iconCollider2D, _iconSr->sprite); }

void StageIcon::SetIconTouchable(bool touchable) {
    _iconInput->SetEnabled(touchable);
    _canInteractable = touchable;
}

Tween StageIcon::ClearIconAnim(Action startCallback) {
    return Tweens::Scale(this, 0, 0.3f).SetEase(Ease::InBack).SetDelay(1).OnStart(this, [this, startCallback] {
        disappearParticlePref.Instantiate(Position());
        startCallback();
    });
}

void StageIcon::OnPress(UserInput& input) {
    _rowScroller->OnPressScroller(input);
    ScaleTo(_minScale);
}

bool StageIcon::CheckStartScrolling() {
    const Vec2 pointer = InputManager::Instance().GetInputWorldPosition();
    // The first drag step of a touch only records the start, so it compares the point with itself
    // and gives false. Scrolling can begin with the second step, once the pointer is more than
    // 0.05 away in y.
    if (std::exchange(_bInitTouch, false)) _prevTouchInitPos = pointer;
    return std::abs(pointer.y - _prevTouchInitPos.y) > _startScrollY;
}

void StageIcon::OnDrag() {
    if (!_isScrolling && !CheckStartScrolling()) return;
    const Vec2 pointer = InputManager::Instance().GetInputWorldPosition();
    if (!std::exchange(_isScrolling, true)) {
        _scrollTouchInit = pointer;
        // A touch that has become a drag can no longer choose. SetIconTouchable restores the flag
        // when the column comes to rest.
        _canInteractable = false;
        ScaleTo(_defaultScale);
    }
    GameObject& holder = *Object().Parent();
    // Only the direction from the start point counts, not the distance. A straight upward drag at
    // 60 steps a second adds 0.1 each step, so three such steps take a resting holder past the
    // column's limit of 0.25.
    holder.SetY(holder.Position().y + Normalized(pointer - _scrollTouchInit).y * Time::Delta() * _scrollSpeed);
}

void StageIcon::OnRelease(UserInput& input) {
    _bInitTouch = true;
    if (std::exchange(_isScrolling, false)) {
        _rowScroller->OnReleaseScroller(input);
    } else if (!input.IsEnter) {
        // Blocks a choice for the 0.2 seconds in which the icon grows back.
        _canInteractable = false;
        ScaleTo(_defaultScale).OnComplete(this, [this] { _canInteractable = true; });
    } else if (_canInteractable && !_controller->selectIcon) {
        Choose();
    }
}

void StageIcon::Choose() {
    // Set first, on the controller that OnRelease asks, so that another tap is refused while the
    // scene change is still pending.
    _controller->selectIcon = true;
    _controller->KillIdleScrolling();
    _controller->SaveCurrIconDatas();
    Brelo::Module::Firebase::FirebaseManager::Instance().ContentsClick(
        fmt::format("{0}_{1}", EnumName(iconData.animalKind), EnumName(iconData.activityKind)));
    GameData::Instance().SetCurrentMapData(iconData);
    GameData::Instance().HoldPatientPictures();
    GameData::Instance().SetCurrentMapKind(EMapKind::Reception);

    touchParticlePref.Instantiate(Position(), this);
    PlaySound("contents_select");
    UISetter::ExpectLoadingPicture();
    UISetter::ImmediatelyScaleEvent(this).OnComplete(
        this, [] { UISetter::OnMoveToScene(GameData::Reception, ScreenData::ScreenEffectType::LoadingAnimation); });
}

}  // namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect
