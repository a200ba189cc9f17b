#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_96_StomachSticker {

class StomachFood;

// The bar of foods that rolls upwards for ever, and the board of the foods that
// are bad for the patient.
class RollingStickerBar : public Component {
public:
    static constexpr float kLocalStartPosY = 3.27f, kIntervalY = 1.51f;
    // The food of the list that the hint pulses.
    static constexpr int kGuidedFood = 2;

    static void Describe(Fields<RollingStickerBar>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;

    void SetRolling(bool rolling);
    bool IsRolling() const { return _playRolling; }
    void SpawnFood(int index);
    void RespawnFood(Ref<StomachFood> food);
    void UpdateFoodList(Ref<StomachFood> food, bool reArrange);
    void PlayTouchGuide();
    void StopTouchGuide();
    Tween BarIn();
    Tween BarOut();
    Tween WrongRotateCantEat();
    void EndEat() { _bEnd = true; }
    const std::vector<Ref<StomachFood>>& Foods() const { return _foodList; }

    Prefab foodPref;
    std::vector<Asset<Sprite>> foodSprites;
    Asset<Atlas> eatAtlas;
    Ref<GameObject> cantEatBoard;

private:
    Ref<StomachFood> MakeFood(const std::string& name, float localY);
    Routine CTouchGuide();

    Ref<Rigidbody> _barRigid2D;
    std::vector<Ref<StomachFood>> _foodList;
    float _localStartPosY = kLocalStartPosY;
    float _intervalY = kIntervalY;
    bool _playRolling = false;
    RoutineHandle _touchGuide;
    Tween _guidePulse;
    float _touchGuideTerm = 4;
    bool _bEnd = false;
    float _outPos = 0, _cantBoardOutPos = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_96_StomachSticker
