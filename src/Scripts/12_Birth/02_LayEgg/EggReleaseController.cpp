/*
 * Turns pushes on the belly into three eggs, one after another. A press takes the egg at
 * _eggIndex, and each drag slides it and checks how far it is out. At local y -1 CJumpToBasket
 * takes over: it shuts input, advances the index and sends the egg to its point. Input then opens
 * for the next egg, or, after the third, the basket leaves and LayEggActivity gets the control
 * back.
 */
#include "Scripts/12_Birth/02_LayEgg/EggReleaseController.h"

#include "Scripts/12_Birth/02_LayEgg/LayEggActivity.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg {

REGISTER_COMPONENT(EggReleaseController);

void EggReleaseController::Describe(Fields<EggReleaseController>& fields) {
    REQUIRED_FIELDS(guideHand, pushMark, parrotStomachInput, eggSrs, eggPoints);
    OPTIONAL_FIELDS(eggDragDelay);
}

void EggReleaseController::OnCreate() {
    // The code below indexes both lists up to kEggs, so a wrong count is refused here.
    if (eggSrs.size() != kEggs || eggPoints.size() != kEggs) throw std::runtime_error("the basket takes three eggs");
    _basket = &Object().Child(0);
    // Beyond the left edge; kept so that BasketOut can send the basket back to the same place.
    _basketOutX = -(RealSize().x + 4);
    _basket->SetX(_basketOutX);
    parrotStomachInput->onPress.Add(this, &EggReleaseController::OnPress);
    parrotStomachInput->onDrag.Add(this, &EggReleaseController::OnDrag);
    parrotStomachInput->onRelease.Add(this, &EggReleaseController::OnRelease);
    // Stays off until PlayHandGuide(true) opens it, three seconds after the hint appears.
    parrotStomachInput->SetEnabled(false);
}

void EggReleaseController::OnFirstFrame() {
    // The patient's colour comes first and last, the other in the middle.
    const bool blue = PatientColor() == EColor::Blue;
    const std::array<const char*, kEggs> colours{blue ? "blue" : "green", blue ? "green" : "blue",
                                                 blue ? "blue" : "green"};
    for (int i = 0; i < kEggs; ++i) {
        const bool blueEgg = std::string_view(colours[i]) == "blue";
        // Kept by egg number, so that the splash in CJumpToBasket matches the egg's colour.
        _particleIndexArr[i] = blueEgg ? kBlueEgg : kGreenEgg;
        UISetter::SetSprite(eggSrs[i], MasterScene::Current()->GetSpriteAtlas(),
                            std::string("surgery_b_egg_") + colours[i]);
    }
    _layActivity = CurrentActivity<LayEggActivity>();
}

void EggReleaseController::PlayHandGuide(bool init) {
    if (init) {
        parrotStomachInput->SetActive(true);
        CommonUtil::DelayCallback(3, this, [this] { parrotStomachInput->SetEnabled(true); });
        guideHand->SetActive(true);
        return;
    }
    // A wait still running is stopped first, so only one can bring the hint back.
    _noneTouchGuide.Stop();
    _noneTouchGuide = StartRoutine(CNoneTouchHandGuide());
}

Routine EggReleaseController::CNoneTouchHandGuide() {
    co_await Seconds(3);
    guideHand->SetActive(true);
}

void EggReleaseController::StopHandGuide() {
    _noneTouchGuide.Stop();
    guideHand->SetActive(false);
}

void EggReleaseController::OnPress(UserInput&) {
    PlaySound("birth_4_parrot_select");
    _prevTouchPos = CommonUtil::GetInputWorldPosition2D();
    StopHandGuide();
    pushMark->SetPosition(_prevTouchPos);
    pushMark->SetActive(true);
    _currEgg = &eggSrs[_eggIndex]->Object();
    // A tween still running on the egg would fight the drag.
    Tweens::Kill(_currEgg);
    _layActivity->SetParrotPainAnim(_playPain);
    _playPain = false;
}

void EggReleaseController::OnDrag(UserInput&) {
    const Vec2 finger = CommonUtil::GetInputWorldPosition2D();
    pushMark->SetPosition(finger);
    // After the third egg the index is 3, one past the last entry.
    if (_eggIndex >= kEggs) return;
    GameObject& egg = eggSrs[_eggIndex]->Object();
    // The finger is compared with the point where the push began, not with its last place. While
    // it is below that point each drag call moves the egg, at a speed that does not depend on the
    // distance.
    if (_prevTouchPos.y > finger.y) {
        // Down is turned with the egg, so a tilted egg slides along its own axis.
        const Vec2 down = Rotated({0, -1}, egg.LocalRotation());
        egg.SetLocalPosition(egg.LocalPosition() + down * (Time::Delta() * eggDragDelay));
    }
    const float y = egg.LocalPosition().y;
    // The depths get lower along the list: 0.01 gives -0.208, 0.2 gives -0.36 and 0.8 gives -0.84.
    // One call plays one sound at most, and the size test ends them when the list is used up.
    if (_eggReleaseSoundIndex < _eggReleaseLocalPosYPer.size() &&
        y <= _eggReleaseLocalPosYPer[_eggReleaseSoundIndex] * -0.8f - 0.2f) {
        PlaySound("birth_4_egg_out_01");
        ++_eggReleaseSoundIndex;
    }
    if (y <= -1) JumpToBasket(egg);
}

void EggReleaseController::OnRelease(UserInput&) {
    PlayHandGuide(false);
    _layActivity->SetParrotIdleAnim(2);
    _playPain = true;
    pushMark->SetActive(false);
}

Routine EggReleaseController::CJumpToBasket(Ref<GameObject> egg) {
    // Comes first, because the release sets idle 2 and starts the wait for the hint; the steps
    // below then stop that wait and, for the last egg, choose idle 3.
    EndPress();
    parrotStomachInput->SetEnabled(false);
    _eggReleaseSoundIndex = 0;
    StopHandGuide();
    SpawnParticle(_particleIndexArr[_eggIndex], egg->Position());
    UISetter::BounceScaleEvent(egg, {0.1f, 0.1f}, 0.5f, "birth_4_egg_out_02")
        .Append(Tweens::Scale(egg, 0.7142857f, 0.2f));
    // From here on _eggIndex is the number of eggs out, so this egg's own entries are at _eggIndex
    // - 1. The splash above still needed the old value.
    ++_eggIndex;
    if (_eggIndex > 2) _layActivity->SetParrotIdleAnim(3);
    co_await Tweens::LocalMoveY(egg, -2, 0.5f);

    const Ref<SpriteRenderer> picture = egg->GetComponent<SpriteRenderer>();
    picture->sortingOrder = 11;
    // The egg has slid on to local y -2 by now, and from here no mask clips it on its way to the
    // basket.
    picture->maskInteraction = MaskInteraction::None;
    // Only the first egg brings the basket in, and it waits for it before jumping.
    if (_eggIndex == 1) co_await BasketIn();
    PlaySound("birth_4_egg_stick");
    const Ref<GameObject> point = eggPoints[_eggIndex - 1];
    co_await Tweens::Jump(egg, point->Position(), 3, 0.5f);
    egg->SetParent(point);
    // The tummy is a little less full with each egg out.
    Tweens::Scale(_layActivity->animalStomachFront, 1 - kTummyPerEgg * _eggIndex, 0.4f).SetEase(Ease::OutBack);
    co_await UISetter::BounceScaleEvent(_basket);

    if (_eggIndex < kEggs) {
        PlayHandGuide(false);
        parrotStomachInput->SetEnabled(true);
        co_return;
    }
    PlaySound("birth_4_particle");
    SpawnParticle(kBasketFull, _basket->Position());
    co_await Seconds(1);
    // The hand-over waits until the basket has gone.
    co_await BasketOut();
    _layActivity->EndEggRelease();
}

Tween EggReleaseController::BasketIn() {
    PlaySound("birth_4_basket_appear");
    return Tweens::MoveX(_basket, -3.36f, 1).SetEase(Ease::OutBack);
}

Tween EggReleaseController::BasketOut() {
    PlaySound("birth_4_basket_disappear");
    return Tweens::MoveX(_basket, _basketOutX, 1).SetEase(Ease::InBack);
}

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg
