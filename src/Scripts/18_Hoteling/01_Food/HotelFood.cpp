/*
 * Lets the child drag the food bag to the bowl. Pressing it starts the bowl's hint and releasing
 * it ends the hint, whether or not it hit the bowl. A hit runs the pouring routine, and a miss
 * sends the bag back through the support hand.
 */
#include "Scripts/18_Hoteling/01_Food/HotelFood.h"

#include "Scripts/18_Hoteling/01_Food/HotelFoodActivity.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_01_Food {

REGISTER_COMPONENT(HotelFood);

void HotelFood::OnCreate() {
    GrabObjectBase::OnCreate();
    _foodSkelAnim = Object().Child(0).GetComponent<SkeletonAnimation>();
}

void HotelFood::OnFirstFrame() {
    SetFoodSkin();
    RefreshGrabInput(Ref<Renderer>(_foodSkelAnim));
}

void HotelFood::SetFoodSkin() {
    // Uses the bowl's own name lookup, so bag and bowl match.
    _foodSkelAnim->SetSkin(FoodBowl::FoodSkinName(PatientKind()));
    _foodSkelAnim->Initialize();
    _foodSkelAnim->Loop(_idle);
}

void HotelFood::OnPress() {
    GrabObjectBase::OnPress();
    LeaveHand();
    PauseGuide();
    CurrentActivity<HotelFoodActivity>()->foodBowl->SetDropHint(true);
}

void HotelFood::OnRelease() {
    GrabObjectBase::OnRelease();
    CurrentActivity<HotelFoodActivity>()->foodBowl->SetDropHint(false);
    if (const Ref<FoodBowl> bowl = DropTargetAt<FoodBowl>(Position())) {
        // Touch goes off first, so the bag cannot be taken again while it moves and pours.
        SetActiveTouch(false);
        PlaySound("hotel_2_feed_stick");
        StartRoutine(CPlayPourSeq(bowl));
        return;
    }
    // The guide comes back through the callback of the bag's return.
    supportHand->ReturnTool({this, [this] { PlayGuide(); }});
}

Routine HotelFood::CPlayPourSeq(Ref<FoodBowl> bowl) {
    co_await Tweens::Move(this, bowl->targetTransform->Position(), 0.5f);
    // Not awaited: the bowl fills while the bag pours.
    bowl->PlayUp();
    co_await _foodSkelAnim->Play(_pour);
    co_await _foodSkelAnim->Play(_out);
    ObjectOut(kRight);
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_01_Food
