#pragma once

#include "Engine/Content/DataNode.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

class ObjectBuilder;

// A number drawn anew for each particle. Written as one number or as [min, max].
struct Range {
    float min = 0, max = 0;

    float Draw() const { return min == max ? min : Random::Float(min, max); }
};
void ReadField(const DataNode& node, Range& value, ObjectBuilder&);

// Emits small sprites and moves them. They stay behind in the world when the object moves, unless followsObject is on.
class ParticleSystem : public Renderer {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    // These act on the systems of the object's descendants too. Play leaves a system that is emitting alone.
    void Play();
    // The particles that are out live their life.
    void Stop();
    // Emitting, or with particles still out.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    bool IsEmitting() const { return _emitting; }
    int Count() const { return static_cast<int>(_particles.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    Rect Bounds() const override;
    void Draw(DrawList& list) override;

    // Emission: `burst` particles at its start, then `rate` a second and `ratePerUnit` for each unit travelled.
    bool playOnCreate = true;
    bool loop = false;
    float duration = 1;
    float startDelay = 0;
    float simulationSpeed = 1;
    int burst = 0;
    float rate = 0;
    float ratePerUnit = 0;
    int maxParticles = 300;

    // Birth: anywhere in the box round `offset`, then up to `radius` further along the way that it flies.
    Vec2 offset;
    Vec2 box;
    float radius = 0;
    float direction = 90;
    float spread = 360;
    Range lifetime{1, 1};
    Range speed;
    Range size{1, 1};
    Range rotation;
    Range spin;
    std::vector<Asset<Sprite>> sprites;
    std::vector<Color> colors{kWhite};

    // Life.
    float gravity = 0;
    float drag = 0;
    float sway = 0;
    bool alignToMotion = false;
    Curve sizeOverLife{{0.4f, 1, 1, 0.9f, 0.2f}};
    Curve alphaOverLife{{1, 1, 1, 1, 0}};

    bool followsObject = false;
    // Sizes, speeds and the birthplace take the scale of the object's parents as well as its own.
    bool scalesWithParents = false;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, rotation, spin, swayPhase;
        // The emitter's scale at birth, for the forces.
        float scale;
        Color color;
        const Sprite* sprite;
    };

    void Begin();
    void Emit(float seconds);
    void Spawn(Vec2 origin);
    void Move(float seconds);
    Affine ToWorld() const { return followsObject ? Object().ToWorld() : Affine{}; }

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _burstDue = false;
    float _clock = 0;
    float _owed = 0;
    std::optional<Vec2> _lastPosition;
};

}  // namespace Engine
