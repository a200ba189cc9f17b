#include "Module/Particle/Scripts/UIParticleController.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Fields.h"
#include "Module/Particle/Scripts/FollowEffect.h"
#include "Module/Particle/Scripts/ParticleScaler.h"
#include "Module/Particle/Scripts/TailEffect.h"

namespace Brelo::Module::Particle {

REGISTER_COMPONENT(UIParticleController);

void UIParticleController::Describe(Fields<UIParticleController>& fields) {
    fields.Required("btnPlay", &UIParticleController::btnPlay)
        .Required("toggleLooping", &UIParticleController::toggleLooping);
}

void UIParticleController::OnFirstFrame() {
    SetControlsOn(false);
    btnPlay->onClick.Add(this, &UIParticleController::PlayParticle);
    toggleLooping->onValueChanged.Add(this, [this](bool looping) {
        for (const Ref<ParticleSystem>& system : Systems()) system->loop = looping;
        PlayParticle();
    });
}

void UIParticleController::SetControlsOn(bool on) {
    btnPlay->SetInteractable(on);
    toggleLooping->SetInteractable(on);
}

void UIParticleController::MakeParticle(const Prefab& prefab) {
    if (_particleObj) _particleObj->Destroy();
    SetControlsOn(bool(prefab));
    if (!prefab) return;
    _particleObj = prefab.Instantiate(Vec2());
    // The preview plays an effect again and again, so it must not remove itself; but it must look as in the game.
    for (const Ref<ParticleScaler>& scaler : _particleObj->GetComponentsInChildren<ParticleScaler>()) {
        scaler->SetEnabled(false);
        scaler->PrepareSystems();
    }
    toggleLooping->SetOn(Systems().at(0)->loop);
    for (const Ref<ParticleSystem>& system : Systems()) system->Stop();
}

void UIParticleController::PlayParticle() {
    if (_particleObj->name.find("follow") != std::string::npos) {
        _particleObj->GetComponentInChildren<FollowEffect>()->PlayEffect();
    } else if (_particleObj->name.find("tail") != std::string::npos) {
        _particleObj->GetComponentInChildren<TailEffect>()->PlayEffect();
    } else {
        for (const Ref<ParticleSystem>& system : Systems()) system->Stop();
    }
    for (const Ref<ParticleSystem>& system : Systems()) system->Play();
    if (const Ref<AudioSource> sound = _particleObj->GetComponent<AudioSource>()) sound->Play();
}

}  // namespace Brelo::Module::Particle
