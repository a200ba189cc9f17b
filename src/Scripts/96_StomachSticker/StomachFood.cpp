/*
 * Handles one food from press to release. A press lifts it above the bar and holds the bar still.
 * A release over the mouth starts CCheckMouth, which either lets the bar replace the food or
 * shakes it and sends it back. Every way back goes through JumpBack and BackOnBar, which undo what
 * OnPress changed.
 */
#include "Scripts/96_StomachSticker/StomachFood.h"

#include "Scripts/96_StomachSticker/RollingStickerBar.h"
#include "Scripts/96_StomachSticker/StomachAnimalMouth.h"

namespace Pomuru_Vetaria::Scripts::_96_StomachSticker {

REGISTER_COMPONENT(StomachFood);

void StomachFood::Describe(Fields<StomachFood>&) {}

void StomachFood::OnCreate() {
    _foodInput = GetComponent<UserInput>();
    _foodSr = GetComponentInChildren<SpriteRenderer>();
    _bodyCollider2D = GetComponent<BoxCollider>();
    _rigid2D = GetComponent<Rigidbody>();
    _foodInput->useClick = _foodInput->useDrag = true;
    _foodInput->onPress.Add(this, &StomachFood::OnPress);
    _foodInput->onRelease.Add(this, &StomachFood::OnRelease);
    _foodInput->SetEnabled(false);
}

void StomachFood::InitFood(Ref<RollingStickerBar> bar, const Asset<Atlas>& atlas, const std::string& foodName) {
    currFoodName = foodName;
    _rollingStickerBar = bar;
    UISetter::SetSprite(_foodSr, atlas, foodName);
    _foodSr->maskInteraction = MaskInteraction::Inside;
    RefreshGrabInput(*_foodSr, false);
}

void StomachFood::RefreshGrabInput(const Renderer& renderer, bool addScale) {
    constexpr float kAddScale = 1.1f;
    // The box takes in the food's own position as well as the picture. The offset is measured from
    // the food, hence the subtraction below.
    const Rect bounds = Rect::Around(Position()).Including(renderer.Bounds());
    _bodyCollider2D->size = bounds.Size() * (addScale ? kAddScale : 1);
    _bodyCollider2D->offset = bounds.Center() - Position();
    _foodInput->RefreshColliderData();
}

void StomachFood::SetActiveTouch(bool active) {
    // The request is dropped, not kept for later, so a caller has to ask again after the release.
    if (IsHeld()) return;
    _foodInput->SetEnabled(active);
}

std::string StomachFood::FoodWord() const {
    size_t start = 0;
    // Each pass skips one part and its underscore. In "stomach_5_food_meat" the start moves to 8,
    // 10 and 15, which leaves "meat". With fewer than three underscores the word is empty.
    for (int part = 0; part < 3; ++part) {
        start = currFoodName.find('_', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    // A fifth part is cut off. Without one, find gives npos, and substr stops at the end of the
    // name.
    return currFoodName.substr(start, currFoodName.find('_', start) - start);
}

void StomachFood::OnPress(UserInput&) {
    constexpr float kHeldScale = 1.1f;
    _rollingStickerBar->StopTouchGuide();
    PlaySound("stomach_5_food_select");
    // Added here and taken off in BackOnBar, so each press that returns to the bar needs exactly
    // one BackOnBar.
    _foodSr->sortingOrder += _grabAddOrder;
    Object().SetLocalScale(kHeldScale);
    // Saved before the drag moves the food, as the place JumpBack returns to.
    _returnPos = Object().LocalPosition();
    _foodSr->maskInteraction = MaskInteraction::None;
    _rollingStickerBar->SetRolling(false);
}

void StomachFood::OnRelease(UserInput&) {
    Object().SetLocalScale(1);
    const Ref<Collider> under = Physics::OverlapPoint(Position());
    const Ref<StomachAnimalMouth> mouth = under ? under->GetComponent<StomachAnimalMouth>() : nullptr;
    if (mouth) {
        _checkMouth.Stop();
        _checkMouth = StartRoutine(CCheckMouth(mouth));
        return;
    }
    // Input stays off until BackOnBar. A press during the jump would raise the sorting order twice
    // and save a point in mid-air as the return place.
    _foodInput->SetEnabled(false);
    PlaySound("stomach_5_food_put_01");
    JumpBack();
}

void StomachFood::JumpBack() {
    constexpr float kJumpPower = 1.5f;
    Tweens::LocalJump(this, _returnPos, kJumpPower, 0.5f).OnComplete(this, &StomachFood::BackOnBar);
}

void StomachFood::BackOnBar() {
    _foodSr->sortingOrder -= _grabAddOrder;
    _foodInput->SetEnabled(true);
    _rollingStickerBar->PlayTouchGuide();
    _foodSr->maskInteraction = MaskInteraction::Inside;
    _rollingStickerBar->SetRolling(true);
}

Routine StomachFood::CCheckMouth(Ref<StomachAnimalMouth> mouth) {
    std::optional<bool> verdict;
    mouth->CheckFood(this, [&verdict](bool canEat) { verdict = canEat; });
    // The verdict must have come by now, and no answer counts as a refusal.
    if (verdict.value_or(false)) {
        PlaySound("stomach_5_food_stick");
        // The bar replaces it at once, and this food goes with it.
        _rollingStickerBar->UpdateFoodList(this, true);
        co_return;
    }
    co_await NextFrame();
    _foodInput->SetEnabled(false);
    PlaySound("stomach_5_food_put_02");
    _rollingStickerBar->WrongRotateCantEat();
    // The jump waits for the shake to finish, so the two tweens don't move the food at once.
    co_await UISetter::TweenWrongRotate(this, {}, "", 20);
    JumpBack();
}

}  // namespace Pomuru_Vetaria::Scripts::_96_StomachSticker
