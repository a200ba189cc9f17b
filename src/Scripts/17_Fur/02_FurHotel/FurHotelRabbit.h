#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel {

// The rabbit in its hotel room, still in its six pads. Every step of the stay plays it; on a toy jump it hangs from
// the toy for a moment and then comes home.
class FurHotelRabbit : public Component {
public:
    // Where it waits under the toys, in its home object's space.
    static constexpr Vec2 kToyRopePoint{-1.21f, -3.51f};

    void OnCreate() override;

    // Done when it has hopped in and thanked the child.
    RoutineHandle RabbitInSceneFlow(Action endCallback = {}) {
        return StartRoutine(CRabbitInSceneFlow(std::move(endCallback)));
    }
    Routine CRabbitInSceneFlow(Action endCallback);
    TrackEntry RabbitEat();
    TrackEntry RabbitReadyScratcher();
    // A mix below zero keeps the skeleton's own.
    TrackEntry SetRabbitIdle(int index, float mix = -1);
    TrackEntry SetRabbitPlay(int index, float speed);
    TrackEntry SetRabbitJoy(int index);
    TrackEntry SetRabbitWalk(int index);
    void SetRabbitJoyToIdle(int index) { StartRoutine(CSetRabbitJoy(index)); }
    Tween MoveToToyRopePoint();
    Tween JumpToToy(Vec2 jumpPos, Ref<GameObject> toyTransform, Callback<bool> jumpSeqEndCallback, float gaugePer);

    bool IsFlipped() const { return _bFlip; }
    // Where the stars of its joy go.
    Vec2 AboveHead() const;

private:
    static constexpr auto _walkBase = "walk_0{0}", _idleBase = "idle_0{0}", _playBase = "play_0{0}",
                          _joyBase = "joy_0{0}", _happy = "happy", _thanks = "thanks", _eat = "eat", _jump = "jump",
                          _bite = "bite";

    Routine CSetRabbitJoy(int index);
    Routine CJumpSequence(Ref<GameObject> toy, float gaugePer);
    void SetRabbitFlip(float targetX);

    Ref<SkeletonAnimation> _rabbitSkelAnim;
    Ref<GameObject> _originParent;
    bool _bFlip = false;
    Callback<bool> _jumpSeqEndCallback;
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel
