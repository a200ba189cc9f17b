#pragma once

#include "Scripts/18_Hoteling/02_Bath/HotelBathActivity.h"
#include "Scripts/Common/DrawBezier.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_03_Shower {

// The shower head on its hose from the top of the screen. Held over the foam, it rinses each bubble in half a second
// of spray; when all are rinsed it flies up.
class HotelShower : public GrabObjectBase {
public:
    static void Describe(Fields<HotelShower>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateUpdate() override { hoseLine->SetLine(DrawBezier::kResolution); }
    void OnPress() override;
    void OnRelease() override;
    void OnContactStay(Collider& other) override;

    Tween ObjectIn();
    Tween ReturnToLine();
    void CountWashBubble();

    int WashCount() const { return _washCount; }

    Ref<DrawBezier> hoseLine;
    Ref<LoopParticleOnOff> waterParticle;
    Ref<HotelBathAnimal> bathAnimal;

private:
    Ref<HotelBathActivity> _bathActivity;
    Ref<SpriteRenderer> _showerHead;
    Ref<UserInput> _headInput;
    Vec2 _initPos;
    float _returnYPos = 3.2f;
    bool _bEnd = false;
    bool _wet = false;
    int _washCount = 0;
    int _endWashNum = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_03_Shower
