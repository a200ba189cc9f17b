#pragma once

#include "Module/ScreenEffect/Scripts/ScreenExtension.h"

namespace Brelo::Module::ScreenEffect {

// The left mouse button closes the focus overlay on the pointer; the right one opens it.
class FocusTest1 : public Component {
public:
    static void Describe(Fields<FocusTest1>& fields);
    void OnUpdate() override;

    Asset<Sprite> focusTexture;
    Curve focusInAnimationCurve;
    Curve focusOutAnimationCurve;

private:
    // Marks the start of an animation, and gives the action for its end.
    Action Begin(bool closing);

    bool _isFocusing = false;
    bool _focusOut = true;
    bool _focusIn = false;
};

}  // namespace Brelo::Module::ScreenEffect
