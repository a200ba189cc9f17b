#pragma once

#include "Scripts/10_Eye/02_InScope/04_RemoveEyeVirus/EyeLaser.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_04_RemoveEyeVirus {

// The laser's ring. Held so that a germ lies wholly inside it, it zaps the germ.
class EyeLaserPointer : public GrabObjectBase {
public:
    static void Describe(Fields<EyeLaserPointer>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactStay(Collider& other) override;

    void InitLaserPointer();
    // The gauge is full. Once.
    void EndVirus();
    void SetPointerGuide();
    void PlayPointerGuide() { pointerTouchGuide.Play(); }
    void PausePointerGuide() { pointerTouchGuide.Rewind(); }

    Ref<EyeLaser> eyeLaser;
    bool bEnd = false;
    Vec2 endPos;
    Tween pointerTouchGuide;

    static constexpr float kUpY = -1.432f;
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_04_RemoveEyeVirus
