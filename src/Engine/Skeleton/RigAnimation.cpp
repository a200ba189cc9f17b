/*
 * Works out an animation at one moment and writes it into a pose. Apply folds the time into each
 * channel's repeats, then overwrites one number with the wave's value or with the eased way
 * between two keys. Numbers that no channel drives keep what they held.
 */
#include "Engine/Skeleton/RigAnimation.h"

#include "Engine/Core/Math.h"

namespace Engine {
namespace {

float Shape(RigAnimation::Curve curve, float t) {
    using enum RigAnimation::Curve;
    constexpr float kOvershoot = 1.7f;
    switch (curve) {
        case Smooth: return t * t * (3 - 2 * t);
        case Linear: return t;
        case Step: return 0;
        case In: return t * t;
        case Out: return t * (2 - t);
        case Back: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    }
    return t;
}

// The end of a repeat belongs to that repeat, so that an animation that has ended holds its last pose.
float WithinRepeat(float time, float length) {
    // With a length of 1, a time of 2.5 gives 0.5, and a time of 2 gives 1, not 0. The 1e-5 keeps
    // rounding from starting a repeat too early.
    return time <= length ? time : time - (std::ceil(time / length - 1e-5f) - 1) * length;
}

}  // namespace

void RigAnimation::Apply(float time, std::vector<float>& pose) const {
    for (const Channel& channel : channels) {
        float at = time;
        // Outermost first, since an inner repeat counts time within the outer one.
        for (size_t i = channel.repeats.size(); i-- > 0;) at = WithinRepeat(at, channel.repeats[i]);

        float& value = pose[channel.target];
        if (channel.keys.empty()) {
            const Wave& wave = channel.wave;
            value = wave.around + wave.amplitude * std::sin(2 * kPi * (wave.cyclesPerSecond * at + wave.phase));
            continue;
        }
        // Needs keys sorted by time. A key at exactly this time counts as passed, so the division
        // below never meets a span of 0.
        const auto next = std::ranges::upper_bound(channel.keys, at, {}, &Key::time);
        if (next == channel.keys.begin()) {
            if (!channel.isAttachment) value = next->value;
        } else if (const Key& last = next[-1]; next == channel.keys.end()) {
            value = last.value;
        } else {
            value = Lerp(last.value, next->value, Shape(next->curve, (at - last.time) / (next->time - last.time)));
        }
    }
}

}  // namespace Engine
