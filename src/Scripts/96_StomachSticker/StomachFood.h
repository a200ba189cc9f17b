#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_96_StomachSticker {

class RollingStickerBar;

// One food on the bar. The child drags it to the patient's mouth; anywhere
// else, or if the patient will not have it, it jumps back to its place on the
// bar.
class StomachFood : public Component {
public:
    static constexpr int kGrabAddOrder = 10;

    static void Describe(Fields<StomachFood>& fields);
    void OnCreate() override;

    void InitFood(Ref<RollingStickerBar> bar, const Asset<Atlas>& atlas, const std::string& foodName);
    void RefreshGrabInput(const Renderer& renderer, bool addScale);
    // Not while it is held.
    void SetActiveTouch(bool active);
    bool IsHeld() const { return _foodInput && _foodInput->IsClicked; }
    // The fourth part of its picture's name.
    std::string FoodWord() const;

    std::string currFoodName;

private:
    void OnPress(UserInput& input);
    void OnRelease(UserInput& input);
    Routine CCheckMouth(Ref<class StomachAnimalMouth> mouth);
    void JumpBack();
    void BackOnBar();

    Ref<RollingStickerBar> _rollingStickerBar;
    Ref<UserInput> _foodInput;
    Ref<SpriteRenderer> _foodSr;
    Ref<BoxCollider> _bodyCollider2D;
    Ref<Rigidbody> _rigid2D;
    Vec2 _returnPos;
    RoutineHandle _checkMouth;
    int _grabAddOrder = kGrabAddOrder;
};

}  // namespace Pomuru_Vetaria::Scripts::_96_StomachSticker
