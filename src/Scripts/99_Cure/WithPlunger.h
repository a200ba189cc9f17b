#pragma once

#include "Engine/Content/Fields.h"
#include "Module/Input/Scripts/InputManager.h"
#include "Scripts/Common/Prelude.h"

namespace Pomuru_Vetaria::Scripts::_99_Cure {

// Gives a component a syringe's plunger. The plunger does not follow the finger: each drag event takes it one small
// step towards its goal, the smaller the less the finger went that way.
template <class Owner>
class WithPlunger : public Owner {
public:
    static void Describe(Fields<WithPlunger>& fields) {
        fields.template Base<Owner>();
        fields.Required("syringeStick", &WithPlunger::syringeStick)
            .Required("goalPosition", &WithPlunger::goalPosition);
        fields.Optional("stickArrow", &WithPlunger::stickArrow);
    }

    void OnCreate() override {
        Owner::OnCreate();
        syringeStick->onPress.Add(this, &WithPlunger::GrabSyringeStick);
        syringeStick->onDrag.Add(this, &WithPlunger::DragSyringeStick);
        syringeStick->onRelease.Add(this, &WithPlunger::ReleaseSyringeStick);
        SetStickTouch(false);
    }

    virtual void GrabSyringeStick(UserInput&) { _prevPos = Pointer(); }
    virtual void DragSyringeStick(UserInput&) { SetDistance(std::exchange(_prevPos, Pointer()), Pointer()); }
    virtual void ReleaseSyringeStick(UserInput&) = 0;

    void SetDistance(Vec2 prevPos, Vec2 currPos) {
        const Vec2 toGoal = Direction(syringeStick->Position(), goalPosition->Position());
        Move(toGoal, dot(Direction(prevPos, currPos), toGoal));
    }

    void Move(Vec2 goalDirection, float ratio) {
        if (distance(syringeStick->Position(), goalPosition->Position()) < _endDistance) {
            OnStickAtGoal();
        } else if (ratio > 0) {
            syringeStick->SetPosition(syringeStick->Position() + goalDirection * dragDelayRatio * ratio);
        }
    }

    Ref<UserInput> syringeStick;
    Ref<GameObject> goalPosition;
    // Shows the way for as long as the plunger can be worked.
    Ref<GameObject> stickArrow;
    // The longest step, in world units.
    const float dragDelayRatio;

protected:
    WithPlunger(float step, float endDistance) : dragDelayRatio(step), _endDistance(endDistance) {}

    virtual void OnStickAtGoal() = 0;

    void SetStickTouch(bool isActive) {
        syringeStick->SetEnabled(isActive);
        if (stickArrow) stickArrow->SetActive(isActive);
    }

private:
    // Only its direction of travel matters, which is the same in the world as on the screen.
    static Vec2 Pointer() { return InputManager::Instance().GetInputWorldPosition(); }
    static Vec2 Direction(Vec2 from, Vec2 to) { return distance(from, to) > 0.00001f ? normalize(to - from) : Vec2(); }

    const float _endDistance;
    Vec2 _prevPos;
};

}  // namespace Pomuru_Vetaria::Scripts::_99_Cure
