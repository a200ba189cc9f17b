#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Particle {

// One sparkle that curls away, shrinks and fades.
class StartEffect : public Component {
public:
    static void Describe(Fields<StartEffect>& fields);
    void OnFirstFrame() override;
    void OnUpdate() override;

    float moveSpeed = 0.1f;
    float sizeSpeed = 10;
    float colorSpeed = 2;
    std::vector<Color> colors;
    float minSize = 0.3f;
    float maxSize = 0.8f;

private:
    Vec2 _direction;
    Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace Brelo::Module::Particle
