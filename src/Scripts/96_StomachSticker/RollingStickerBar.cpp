/*
 * Keeps an endless column of foods moving up the bar. _foodList runs from top to bottom, and the
 * other methods rely on that order: the front is the one that wraps, the back tells where a new
 * food goes. A food that wraps or is used up is replaced by a new object of the same name, so the
 * list keeps its length. BarIn starts the rolling, and a timed hint pulses one food.
 */
#include "Scripts/96_StomachSticker/RollingStickerBar.h"

#include "Scripts/96_StomachSticker/StomachFood.h"

namespace Pomuru_Vetaria::Scripts::_96_StomachSticker {

REGISTER_COMPONENT(RollingStickerBar);

void RollingStickerBar::Describe(Fields<RollingStickerBar>& fields) {
    REQUIRED_FIELDS(foodPref, foodSprites, eatAtlas, cantEatBoard);
    SCENE_METHODS(EndEat);
}

// Both wait beyond the sides of the view until they slide in.
void RollingStickerBar::OnCreate() {
    constexpr float kBeyond = 3;
    _outPos = RealSize().x + kBeyond;
    _cantBoardOutPos = -_outPos;
    Object().SetPosition({_outPos, Position().y});
    cantEatBoard->SetPosition({_cantBoardOutPos, cantEatBoard->Position().y});
}

void RollingStickerBar::OnFirstFrame() {
    _barRigid2D = GetComponent<Rigidbody>();
    CommonUtil::ShuffleArray(foodSprites);
    SetRolling(false);
    for (int index = 0; index < static_cast<int>(foodSprites.size()); ++index) SpawnFood(index);
    PlayTouchGuide();
}

void RollingStickerBar::SetRolling(bool rolling) {
    _playRolling = rolling;
    // The body is fetched in the first frame, so it can still be null before that.
    if (_barRigid2D) _barRigid2D->SetSimulated(rolling);
}

// Up by a unit a second; the top one goes round to the bottom.
void RollingStickerBar::OnUpdate() {
    if (!_playRolling || _foodList.empty()) return;
    for (const Ref<StomachFood>& food : _foodList) {
        if (food) food->Object().SetLocalPosition(food->Object().LocalPosition() + Vec2(0, Time::Delta()));
    }
    // Foods start at 3.27, 1.76, 0.25 and so on, so the first is at the limit already and goes
    // round in the first rolling update.
    if (const Ref<StomachFood> top = _foodList.front(); top && top->Object().LocalPosition().y >= _localStartPosY) {
        RespawnFood(top);
        SetRolling(true);
    }
}

void RollingStickerBar::OnContactBegin(Collider& other) {
    // A food can be touched from when it enters the bar's collider until it leaves it.
    if (const Ref<StomachFood> food = other.GetComponent<StomachFood>()) food->SetActiveTouch(true);
}

void RollingStickerBar::OnContactEnd(Collider& other) {
    if (const Ref<StomachFood> food = other.GetComponent<StomachFood>()) food->SetActiveTouch(false);
}

Ref<StomachFood> RollingStickerBar::MakeFood(const std::string& name, float localY) {
    GameObject& made = foodPref.Instantiate(*this);
    made.SetLocalPosition({0, localY});
    const Ref<StomachFood> food = made.GetComponent<StomachFood>();
    food->InitFood(this, eatAtlas, name);
    _foodList.push_back(food);
    return food;
}

void RollingStickerBar::SpawnFood(int index) {
    MakeFood(foodSprites.at(index)->name, _localStartPosY - _intervalY * static_cast<float>(index));
}

void RollingStickerBar::RespawnFood(Ref<StomachFood> food) {
    std::erase(_foodList, food);
    // Read after the erase, so a food alone in the list is replaced at 3.27 - 1.51 = 1.76.
    const float bottom = _foodList.empty() ? _localStartPosY : _foodList.back()->Object().LocalPosition().y;
    MakeFood(food->currFoodName, bottom - _intervalY);
    // Destroyed last, as its name is still needed for the new one.
    food->Object().Destroy();
}

void RollingStickerBar::UpdateFoodList(Ref<StomachFood> food, bool reArrange) {
    if (!reArrange) {
        RespawnFood(food);
        SetRolling(true);
        return;
    }
    if (_barRigid2D) _barRigid2D->SetSimulated(false);
    const auto found = std::ranges::find(_foodList, food);
    if (found == _foodList.end()) return;
    const size_t from = static_cast<size_t>(found - _foodList.begin());
    RespawnFood(food);
    // The ones below close the gap, and the bar rolls on when they are there.
    for (size_t index = from; index < _foodList.size(); ++index) {
        // With five foods from 3.27 down to -2.77, taking the second puts its replacement at
        // -4.28. Then 0.25 moves to 1.76, and so on down to the new one, which ends at -2.77.
        GameObject& moving = _foodList[index]->Object();
        Tween close = Tweens::LocalMoveY(moving, moving.LocalPosition().y + _intervalY, 0.5f);
        if (index == from)
            close.OnComplete(this, [this] {
                if (!_bEnd) SetRolling(true);
            });
    }
}

void RollingStickerBar::PlayTouchGuide() {
    _touchGuide.Stop();
    _touchGuide = StartRoutine(CTouchGuide());
}

void RollingStickerBar::StopTouchGuide() {
    // The routine stops before the pulse is killed, so it cannot start another.
    _touchGuide.Stop();
    // A pulse already under way would go on in the child's hand, or after the end.
    _guidePulse.Kill();
    // A killed pulse leaves its scale wherever it was.
    if (_foodList.size() > kGuidedFood && _foodList[kGuidedFood]) _foodList[kGuidedFood]->Object().SetLocalScale(1);
}

Routine RollingStickerBar::CTouchGuide() {
    for (;;) {
        co_await Seconds(_touchGuideTerm);
        // Looked up anew each round, as the third place holds another food after every wrap; with
        // fewer than three foods there is no pulse.
        if (_foodList.size() > kGuidedFood && _foodList[kGuidedFood]) {
            _guidePulse = UISetter::TweenTouchGuideWithScale(_foodList[kGuidedFood], 1, "stomach_5_food_guide", true);
        }
    }
}

Tween RollingStickerBar::BarIn() {
    constexpr float kBoardX = -5.37f, kBarX = 5.13f;
    PlaySound("stomach_5_bar_appear");
    Tweens::MoveX(cantEatBoard, kBoardX, 1).SetEase(Ease::OutBack);
    // Rolling waits for the bar to arrive. The returned tween is the bar's; the board moves beside
    // it.
    return Tweens::MoveX(this, kBarX, 1).SetEase(Ease::OutBack).OnComplete(this, [this] { SetRolling(true); });
}

Tween RollingStickerBar::BarOut() {
    PlaySound("stomach_5_bar_disappear");
    Tweens::MoveX(cantEatBoard, _cantBoardOutPos, 1).SetEase(Ease::InBack);
    return Tweens::MoveX(this, _outPos, 1).SetEase(Ease::InBack);
}

Tween RollingStickerBar::WrongRotateCantEat() { return UISetter::TweenWrongRotate(cantEatBoard, {}, "", 3); }

}  // namespace Pomuru_Vetaria::Scripts::_96_StomachSticker
