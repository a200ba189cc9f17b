#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Common/GrabObjectBase.h"
#include "Scripts/Common/LoopParticleOnOff.h"

namespace Scripts::Common {

// A hair dryer, element 0 its picture. Held over the wet patient it blows: the patient turns into the wind whenever
// the side it is held on changes, the drops fade every two seconds of drying, and after six seconds, counted across
// holds, the patient is dry and the department's next step comes. Which collider is the patient, how it turns, fades
// and dries, and the sound of the air are each department's own.
class Dryer : public GrabObjectBase {
public:
    // Where the dryer blows from, as the viewer sees it.
    enum class ESide { Left, Right, None };
    static constexpr float kDrySeconds = 6;
    static constexpr float kFadeSeconds = 2;

    static void Describe(Fields<Dryer>& fields);
    void OnCreate() override;
    void OnUpdate() override;
    void OnPress() override;
    void OnRelease() override;

    // Counts this frame's drying, blowing from that side.
    void SetDryerSide(ESide side);

    float DryDuration() const { return _dryDuration; }
    bool IsDone() const { return _bEnd; }

    Ref<LoopParticleOnOff> steamParticle;

protected:
    // The air's sound.
    virtual std::string SoundKey() const = 0;
    // The patient leans into the wind from that side, or stops leaning.
    virtual void OnTurn(ESide side) = 0;
    // The drops fade once more: the first time at 1, then 2.
    virtual void OnDropsFade(int fades) = 0;
    // The patient is dry; the dryer is switched off already.
    virtual void OnDry() = 0;

    Ref<SpriteRenderer> _dryerSr;
    // Held over the patient.
    bool _inArea = false;

private:
    ESide _prevSide = ESide::None, _currSide = ESide::None;
    float _dryDuration = 0;
    int _fades = 0;
    bool _bEnd = false;
};

}  // namespace Scripts::Common
