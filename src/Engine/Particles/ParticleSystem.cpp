/*
 * Emits sprites as particles, ages them and draws them. OnLateUpdate moves the particles that are
 * out before it emits, so a newborn keeps its birthplace and an age of zero until the next update.
 * Emission runs on a clock and gathers a fractional debt, which is paid in whole particles.
 * Positions are kept in the object's coordinates when followsObject is on and in the world's
 * otherwise; Spawn, Bounds and Draw must agree on this, so the switch should not change while
 * particles are out.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/DrawList.h"

namespace Engine {
namespace {

// One swing to and fro takes 2 * pi / 5, about 1.26 seconds of a particle's age.
constexpr float kSwayRadiansPerSecond = 5;

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ReadField(const DataNode& node, Range& value, ObjectBuilder&) { value = {node.AsVec2().x, node.AsVec2().y}; }

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    using Self = ParticleSystem;
    fields.Base<Renderer>().Required("sprites", &Self::sprites).Optional("colors", &Self::colors);
    fields.Optional("playOnCreate", &Self::playOnCreate).Optional("loop", &Self::loop);
    fields.Optional("duration", &Self::duration).Optional("startDelay", &Self::startDelay);
    fields.Optional("simulationSpeed", &Self::simulationSpeed).Optional("maxParticles", &Self::maxParticles);
    fields.Optional("burst", &Self::burst).Optional("rate", &Self::rate).Optional("ratePerUnit", &Self::ratePerUnit);
    fields.Optional("offset", &Self::offset).Optional("box", &Self::box).Optional("radius", &Self::radius);
    fields.Optional("direction", &Self::direction).Optional("spread", &Self::spread);
    fields.Optional("lifetime", &Self::lifetime).Optional("speed", &Self::speed).Optional("size", &Self::size);
    fields.Optional("rotation", &Self::rotation).Optional("spin", &Self::spin);
    fields.Optional("gravity", &Self::gravity).Optional("drag", &Self::drag).Optional("sway", &Self::sway);
    fields.Optional("sizeOverLife", &Self::sizeOverLife).Optional("alphaOverLife", &Self::alphaOverLife);
    fields.Optional("alignToMotion", &Self::alignToMotion).Optional("followsObject", &Self::followsObject);
    fields.Optional("scalesWithParents", &Self::scalesWithParents);
    fields.Method("Play", &ParticleSystem::Play).Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    // Calls Begin and not Play, since each system found would otherwise walk its own descendants
    // again.
    for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>())
        system->_emitting = false;
}

// A call while emitting returns before anything is reset, so the running clock and burst stay as
// they are.
void ParticleSystem::Begin() {
    if (std::exchange(_emitting, true)) return;
    _burstDue = true;
    // Below zero the clock counts down the delay: with 0.5 it starts at -0.5 and Emit waits until
    // it reaches 0. It runs in simulated time, so a simulationSpeed of 2 halves the wait.
    _clock = -startDelay;
    _owed = 0;
    // Without this the way travelled since the last emission would count towards ratePerUnit and
    // leave a trail across the gap.
    _lastPosition.reset();
}

void ParticleSystem::OnEnable() {
    if (playOnCreate) Begin();
}

// Unlike Stop, this drops the particles at once. Enabling again restarts the emission only if
// playOnCreate is on.
void ParticleSystem::OnDisable() {
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    const float seconds = Time::Delta() * simulationSpeed;
    Move(seconds);
    if (_emitting) Emit(seconds);
}

// Carries what is left of a particle over to the next call: a rate of 10 over 0.25 seconds owes
// 2.5, so two are born and 0.5 stays; the next 0.25 seconds bring the debt to 3.
void ParticleSystem::Emit(float seconds) {
    _clock += seconds;
    if (_clock < 0) return;
    const Vec2 position = Position();
    // The first call after the delay has no earlier position, so it counts no travel.
    const Vec2 previous = std::exchange(_lastPosition, position).value_or(position);
    _owed += rate * seconds + ratePerUnit * distance(previous, position);
    if (std::exchange(_burstDue, false)) _owed += burst;

    const int count = static_cast<int>(_owed);
    _owed -= count;
    // Spreads the births along the way since the last call, so that a fast object leaves a trail
    // and not clumps. Four births land at 1/4, 1/2, 3/4 and the end. Those beyond maxParticles are
    // dropped, not postponed, as the debt is already settled.
    for (int i = 1; i <= count && Count() < maxParticles; ++i) Spawn(Lerp(previous, position, float(i) / count));

    if (_clock < duration) return;
    // Keeps the overshoot, so rounds do not drift: a clock of 1.02 with a duration of 1 starts the
    // next round at 0.02. The delay is not repeated.
    _clock -= duration;
    _emitting = _burstDue = loop;
}

void ParticleSystem::Spawn(Vec2 origin) {
    Affine emitter;
    // With followsObject on, the emitter stays the identity and `origin` goes unused, because Draw
    // applies the object's transform. Otherwise the transform is fixed at birth.
    if (!followsObject)
        emitter = Affine::From(origin, Object().Rotation(), scalesWithParents ? Object().Scale() : LocalScale());
    // The mean of the two scale factors: 2 by 8 gives 4. A mirrored object has a negative
    // determinant, whose root would be NaN without the abs.
    const float scale = std::sqrt(std::abs(emitter.Determinant()));
    // `spread` is the whole width of the fan: 60 round a direction of 90 gives 60 to 120.
    const Vec2 heading = Rotated({1, 0}, direction + Random::Float(-spread, spread) / 2);
    // The square root spreads births evenly over the area of the fan; a plain random number would
    // crowd them at its tip.
    const Vec2 place = offset + box * Vec2{Random::Float(-0.5f, 0.5f), Random::Float(-0.5f, 0.5f)} +
                       heading * radius * std::sqrt(Random::Float());
    _particles.push_back({.position = emitter * place,
                          .velocity = emitter.Direction(heading) * speed.Draw(),
                          .age = 0,
                          .lifetime = lifetime.Draw(),
                          .size = size.Draw() * scale,
                          .rotation = rotation.Draw(),
                          .spin = spin.Draw(),
                          .swayPhase = Random::Float(0, 2 * kPi),
                          .scale = scale,
                          .color = Random::Pick(colors),
                          .sprite = Random::Pick(sprites).get()});
}

void ParticleSystem::Move(float seconds) {
    if (_particles.empty()) return;
    // Exponential decay makes the slowing independent of the frame rate, as two half steps
    // multiply to the same factor as a whole one. A drag of 1 leaves about 37% of the speed after
    // a second.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * particle.scale * seconds;
        particle.velocity *= keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        if (sway == 0) continue;
        // Shifts the position and not the velocity, so drag does not damp the sway and
        // alignToMotion does not turn with it.
        particle.position.x +=
            sway * particle.scale * seconds * std::sin(particle.swayPhase + particle.age * kSwayRadiansPerSecond);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Rect ParticleSystem::Bounds() const {
    if (_particles.empty()) return Rect::Around(Position());
    // Starts from a particle, as a default Rect would pull the origin into the bounds.
    Rect bounds = Rect::Around(_particles[0].position);
    for (const Particle& particle : _particles) {
        bounds = bounds.Including(Rect::Around(particle.position, particle.sprite->Size() * particle.size));
    }
    return ToWorld() * bounds;
}

void ParticleSystem::Draw(DrawList& list) {
    const Affine toWorld = ToWorld();
    for (const Particle& particle : _particles) {
        const float share = particle.age / particle.lifetime;
        const float angle =
            alignToMotion ? Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : particle.rotation;
        const Affine pose = Affine::From(particle.position, angle, Vec2(particle.size * sizeOverLife(share)));
        list.AddSprite(*particle.sprite, followsObject ? toWorld * pose : pose,
                       particle.color.WithAlpha(particle.color.a * alphaOverLife(share)));
    }
}

}  // namespace Engine
