#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::ScreenEffect {

// The focus overlay's hole follows the mouse, and the wheel sizes it.
class FocusTest2 : public Component {
public:
    static void Describe(Fields<FocusTest2>& fields);
    void OnFirstFrame() override;
    void OnUpdate() override;

    Asset<Sprite> texture2D;
    float wheelSpeed = 10;

private:
    float _scroll = 0.3f;
};

}  // namespace Brelo::Module::ScreenEffect
