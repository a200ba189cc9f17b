/*
 * Steps through a list of sample scenes, covering each load with the chosen screen effect.
 * OnCreate finds the active scene's place in the list and wires the buttons to its neighbours,
 * while the drop-down writes the choice into the ScreenData that MoveTo reads. The choice lives
 * outside this component, so the next scene's drop-down can start from it.
 */
#include "Module/ScreenEffect/Scripts/Samples/SampleTest.h"

#include "Engine/Content/Fields.h"
#include "Engine/Scene/Scenes.h"
#include "Module/ScreenEffect/Scripts/ScreenEffectManager.h"

namespace Brelo::Module::ScreenEffect {

using ScreenEffectType = ScreenData::ScreenEffectType;

REGISTER_COMPONENT(SampleTest);

void SampleTest::Describe(Fields<SampleTest>& fields) {
    fields.Required("prevButton", &SampleTest::prevButton)
        .Required("nextButton", &SampleTest::nextButton)
        .Required("dropdown", &SampleTest::dropdown);
}

void SampleTest::OnCreate() {
    const int index = std::ranges::find(sampleSceneNames, Scenes::ActiveName()) - sampleSceneNames.begin();
    const int last = static_cast<int>(sampleSceneNames.size()) - 1;
    prevButton->onClick.Add(this, [this, index] { MoveTo(index - 1); });
    nextButton->onClick.Add(this, [this, index] { MoveTo(index + 1); });
    // In the first of the three scenes only next shows, in the second both, in the third only
    // previous.
    prevButton->SetActive(index > 0 || index == last);
    nextButton->SetActive(index < last);
    ScreenEffectManager::Instance().SetEnabled(true);
}

void SampleTest::OnFirstFrame() {
    // Set before the listener is added, so that showing the stored choice does not count as
    // picking one.
    dropdown->SetValue(static_cast<int>(World::Get<ScreenData>().curScreenEffectType));
    dropdown->onValueChanged.Add(
        this, [](int value) { World::Get<ScreenData>().curScreenEffectType = static_cast<ScreenEffectType>(value); });
}

void SampleTest::MoveTo(int index) {
    constexpr float kLingerSeconds = 3;
    constexpr float kFrameRate = 10;
    ScreenExtension* screen = ScreenEffectManager::Instance().Extension;
    // Bound to the extension and holding a copy of the name, as this component belongs to the
    // scene being left.
    const Action load{screen, [name = sampleSceneNames.at(index)] { Scenes::Load(name); }};
    switch (World::Get<ScreenData>().curScreenEffectType) {
        case ScreenEffectType::Fade: screen->FadeInWithWhite(load, {screen, [screen] { screen->FadeOut(); }}); break;
        case ScreenEffectType::LoadingSpine: {
            const auto uncover = [=] {
                // The canvas needs the main camera of the scene just loaded before the curtain is
                // taken away.
                ScreenEffectManager::Instance().SetCanvasCamera();
                screen->HideLoadingSpine(kLingerSeconds);
            };
            screen->ShowLoadingSpine(load, {screen, uncover});
            break;
        }
        case ScreenEffectType::LoadingProgress:
            screen->ShowLoadingProgress(true, kFrameRate, 0.05f,
                                        {screen, [=] { screen->HideLoadingProgress(kLingerSeconds); }});
            load();
            break;
        case ScreenEffectType::LoadingAnimation:
            screen->ShowLoadingSprite(kFrameRate, true, {screen, [=] { screen->HideLoadingSprite(kLingerSeconds); }});
            load();
            break;
        // None, Length and Focus start no effect and load no scene.
        default: break;
    }
}

}  // namespace Brelo::Module::ScreenEffect
