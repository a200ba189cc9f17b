#pragma once

#include "Engine/Content/Prefab.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Toggle.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Particle {

// Holds the effect chosen in the preview, and plays it.
class UIParticleController : public Component {
public:
    static void Describe(Fields<UIParticleController>& fields);
    void OnFirstFrame() override;

    // An empty template only removes the effect before.
    void MakeParticle(const Prefab& prefab);
    void PlayParticle();

    Ref<Button> btnPlay;
    Ref<Toggle> toggleLooping;

private:
    void SetControlsOn(bool on);
    std::vector<Ref<ParticleSystem>> Systems() const { return _particleObj->GetComponentsInChildren<ParticleSystem>(); }

    Ref<GameObject> _particleObj;
};

}  // namespace Brelo::Module::Particle
