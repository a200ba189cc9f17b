#pragma once

#include "Scripts/Common/DelayStraightMove.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_01_HotRinger {

// What the two steps of the drip share: a plunger that creeps along while the finger drags, and its guide.
class DripPlunger : public Component {
public:
    static void Describe(Fields<DripPlunger>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;

    // With initMove the guide shows once straight away, and only then can the plunger be touched.
    void SetDragGuide(bool initMove);

    Ref<UserInput> stickInput;
    // Shows the way for as long as the plunger waits for the child.
    Ref<GameObject> arrow;

protected:
    struct Manner {
        std::string guideSoundKey, selectSoundKey, pullSoundKey;
        bool movesDown = false;
    };

    explicit DripPlunger(Manner manner) : _manner(std::move(manner)) {}

    // After each drag step, with the share of the way that is left.
    virtual void ShowProgress(float remainPer) = 0;
    virtual void ReachPoint() = 0;
    virtual Vec2 NeedlePoint() const = 0;

    GameObject& SpawnLiquid() const;

    Ref<DelayStraightMove> _delayMove;

private:
    void OnPressStick();
    void OnDragStick();
    void OnReleaseStick();
    void OnReach();
    void KillDragGuide();

    Manner _manner;
    Tween _dragGuide;
    Ref<GameObject> _liquidParticle;
    Vec2 _prevPos;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_01_HotRinger
