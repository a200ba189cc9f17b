#pragma once

#include "Scripts/Common/DrawBezier.h"
#include "Scripts/Common/Kit.h"
#include "Scripts/Common/Scratch.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_04_StomachCure {

// The water hose that comes down once everything is sucked up. While the child holds it, the jet washes the stains
// under its nozzle away; when all are gone it goes.
class StomachWaterHose : public GrabObjectBase {
public:
    static void Describe(Fields<StomachWaterHose>& fields);
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnLateUpdate() override { hoseLine->SetLine(DrawBezier::kResolution); }
    void OnPress() override;
    void OnRelease() override;

    void HoseIn();
    int WashedStains() const { return _completeCnt; }

    Ref<SpriteRenderer> waterHead;
    Ref<GameObject> waterHoseBundle;
    std::vector<Ref<Scratch>> stains;
    Ref<DrawBezier> hoseLine;
    Ref<LoopParticleOnOff> waterParticle;

private:
    void CompleteStain();
    void SetStainsReady(bool ready);
    Routine CReturn();

    Ref<GameObject> _head;
    Vec2 _prevPos;
    static constexpr float _mulAngle = 30;
    int _completeCnt = 0;
    bool _bEnd = false;
    Vec2 _initPos;
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_04_StomachCure
