/*
 * Gives popup tests a scene with just a camera, short ways to the manager and its builders, and
 * callbacks that write down what they hear.
 */
#pragma once

#include "Module/Localize/Scripts/LocalizeResourceManager.h"
#include "Module/Popup/Scripts/PopupManager.h"
#include "Support/GameTest.h"

namespace Brelo::Module::Popup {

class PopupTest : public GameTest {
protected:
    PopupTest() { OpenEmptyScene(); }

    static PopupManager& Popups() { return PopupManager::Instance(); }
    static PopupExtension& Builders() { return Popups().Extension(); }

    void OpenEmptyScene() { OpenObjects("- {name: Camera, Camera: {}}"); }
    // Long enough for the opening animation to end, so that controls are at their final places.
    void PopIn() { StepSeconds(0.3); }
    void TapOn(ObjectRef control) { Tap(RectTransform::Of(control).WorldBounds().Center()); }

    // A callback that adds the word to `heard`.
    template <class Listener = PopupCallback>
    Listener Note(std::string word) {
        // The word is captured by value, since the callback outlives the call that made it.
        return {this, [this, word] { heard.push_back(word); }};
    }

    std::vector<std::string> heard;
};

}  // namespace Brelo::Module::Popup
