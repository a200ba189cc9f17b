#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg {

class LayEggActivity;

// The last stage: pushing down on the belly slides the next egg out, and it hops into the basket (child 0).
class EggReleaseController : public Component {
public:
    static void Describe(Fields<EggReleaseController>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;

    // With init, the stage begins: the belly shows, with the hint, and takes pushes a little later. Without, the hint
    // comes back after a while untouched.
    void PlayHandGuide(bool init);
    void StopHandGuide();
    void JumpToBasket(GameObject& egg) { StartRoutine(CJumpToBasket(&egg)); }
    Tween BasketIn();
    Tween BasketOut();

    Ref<GameObject> guideHand, pushMark;
    Ref<UserInput> parrotStomachInput;
    // In the order they come out.
    std::vector<Ref<SpriteRenderer>> eggSrs;
    std::vector<Ref<GameObject>> eggPoints;
    // Units a second that a pushed egg moves.
    float eggDragDelay = 0.5f;

private:
    static constexpr std::array _eggReleaseLocalPosYPer{0.01f, 0.2f, 0.4f, 0.6f, 0.7f, 0.8f, 1.5f};
    static constexpr int kEggs = 3;
    static constexpr float kTummyPerEgg = 0.07f;

    void OnPress(UserInput&);
    void OnDrag(UserInput&);
    void OnRelease(UserInput&);
    Routine CNoneTouchHandGuide();
    Routine CJumpToBasket(Ref<GameObject> egg);

    Ref<LayEggActivity> _layActivity;
    Ref<GameObject> _basket;
    float _basketOutX = 0;
    Vec2 _prevTouchPos;
    RoutineHandle _noneTouchGuide;
    int _eggIndex = 0;
    bool _playPain = true;
    std::array<int, kEggs> _particleIndexArr{};
    size_t _eggReleaseSoundIndex = 0;
    Ref<GameObject> _currEgg;
};

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg
