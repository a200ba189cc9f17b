/*
 * Plays screen effects over a plain red scene and judges them from outside: by the colour of
 * rendered pixels, by whether the event system finds a fixed point covered by UI, and by the texts
 * that callbacks add to notes. Effects start through the manager's extension, and game time is
 * then stepped by hand, so a check between two steps sees a known moment of the animation. Refused
 * calls are read from the captured warnings.
 */
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/SpriteMask.h"
#include "Engine/Input/ScriptedPointer.h"
#include "Engine/Ui/EventSystem.h"
#include "Module/ScreenEffect/Scripts/Samples/SampleTest.h"
#include "Module/ScreenEffect/Scripts/ScreenEffectManager.h"
#include "Support/PictureTest.h"

namespace Brelo::Module::ScreenEffect {
namespace {

using testing::ElementsAre;

// Must stay equal to the '#ff0000' that OpenRedScene gives the camera.
constexpr Color kScene{1, 0, 0};

class TransitionTest : public PictureTest {
protected:
    TransitionTest() { OpenRedScene(); }

    void OpenRedScene() { OpenObjects("- {use: Common/Camera, Camera: {backgroundColor: '#ff0000'}}"); }
    static ScreenEffectManager& Manager() { return ScreenEffectManager::Instance(); }
    static ScreenExtension& Effects() { return *Manager().Extension; }
    static bool IsBlocked() { return EventSystem::IsOverUi({5, 5}); }
    // A callback that runs twice leaves its text twice, so comparing notes checks both the order
    // and the number of calls.
    Action Note(std::string text) {
        return {this, [this, text] { notes.push_back(text); }};
    }
    Pixel Seen(Vec2 point) {
        Look();
        return PixelAt(point);
    }

    std::vector<std::string> notes;
    Log::Capture warnings{Log::Level::Warning};
};

TEST_F(TransitionTest, AFadeBlocksTouchesSurvivesTheCleanUpAndLiftsInItsOwnColour) {
    Effects().FadeInWithBlack(Note("covered"), Note("loaded"));
    // Ends the tweens under the fade's own id; the checks below hold only if the fade runs on
    // regardless.
    Tweens::KillAll(Fade::kTweenId);
    StepSeconds(1.5);
    EXPECT_TRUE(IsBlocked());
    EXPECT_THAT(Seen({6.3f, 3.5f}), LooksLike(kScene * 0.5f));
    StepSeconds(1.6);
    EXPECT_FALSE(IsBlocked());

    OpenRedScene();
    OpenRedScene();
    // The scene opens twice but "loaded" appears once: the callback is used up by its first run.
    EXPECT_THAT(notes, ElementsAre("covered", "loaded"));
    Effects().FadeOut();
    StepSeconds(0.25);
    // A quarter of the red and no green or blue: FadeOut keeps the black of the fade before it,
    // where white would have raised the other channels.
    EXPECT_THAT(Seen({}), LooksLike(kScene * 0.25f));
}

TEST_F(TransitionTest, EveryFadeReplacesTheWaitingCallbackButARefusedShowDoesNot) {
    Effects().FadeInWithWhite({}, Note("cancelled"));
    Effects().FadeOut();
    OpenRedScene();
    Effects().ShowLoadingSprite(4, true, Note("first"));
    Effects().ShowLoadingSprite(4, true, Note("second"));
    OpenRedScene();
    EXPECT_THAT(notes, ElementsAre("first"));
    EXPECT_THAT(warnings.lines, ElementsAre("이미 LoadingSprite가 활성화 되어 있습니다."));
}

TEST_F(TransitionTest, TheFocusMaskClosesOnItsPointWhateverMasksTheSceneHas) {
    GameObject::Create("window").AddComponent<SpriteMask>().sprite = DiscSprite(1);
    // Nothing is shown yet, so this only warns and its callback never runs; the second
    // ShowFocusMask below is turned down the same way.
    Effects().HideFocusMask(0, Note("never"));
    Effects().ShowFocusMask({4, -2}, 1.5f, Note("closed"));
    Effects().ShowFocusMask({}, 1.5f, Note("never"));
    EXPECT_THAT(Seen({-6.3f, 3.5f}), LooksLike(kScene));
    StepSeconds(1);
    EXPECT_FALSE(IsBlocked());
    // After 1 s of the 1.5 s the hole no longer reaches the centre but still shows its own point;
    // 0.6 s later that is covered too.
    EXPECT_THAT(Seen({4, -2}), LooksLike(kScene));
    EXPECT_THAT(PixelAt({}), LooksLike(kWhite));
    StepSeconds(0.6);
    EXPECT_THAT(Seen({4, -2}), LooksLike(kWhite));

    Effects().HideFocusMask(0, Note("hidden"));
    // Even with a delay of 0 the callback waits for a step instead of running inside the call.
    EXPECT_THAT(notes, ElementsAre("closed"));
    Step();
    EXPECT_THAT(notes, ElementsAre("closed", "hidden"));
    EXPECT_THAT(Seen({}), LooksLike(kScene));
    EXPECT_THAT(warnings.lines, ElementsAre("이미 FocusIn 비활성화 되어 있습니다.", "이미 FocusIn 출력중입니다."));
}

TEST_F(TransitionTest, TheFocusOverlayClosesAndOpensByMouseAndLeavesTouchesBlocked) {
    OpenScene("FocusTest1");
    ScriptedPointer mouse;
    mouse.Press({300, 300});
    Step();
    mouse.Release();
    StepSeconds(1.1);
    EXPECT_EQ(Manager().Focus().Size(), Focus::kClosed);
    Engine::Input::PostRightButton(true);
    StepSeconds(1.1);
    EXPECT_EQ(Manager().Focus().Size(), Focus::kOpen);
    EXPECT_TRUE(IsBlocked());
    Manager().SetTouchable(false);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(TransitionTest, TheProgressScreenTicksWrapsAndStaysUpForItsDelay) {
    const Ref<Slider> bar = Effects().ShowLoadingProgress(true, 10, 0.25f);
    EXPECT_FALSE(Effects().ShowLoadingProgress(true, 10, 0.25f));
    std::vector<std::pair<std::string, float>> ticks;
    Step(3);
    for (int tick = 0; tick < 6; ++tick) {
        StepSeconds(0.1);
        ticks.emplace_back(Manager().LoadingProgress().animationImage->sprite->name, bar->Value());
    }
    // Ten ticks a second add 0.25 each. The bar wraps at the fourth tick, showing 0 and not 1,
    // while the picture wraps after five frames, so the sixth tick pairs run_0 with 0.5.
    EXPECT_EQ(
        ticks,
        (decltype(ticks){
            {"run_0", 0.25f}, {"run_1", 0.5f}, {"run_2", 0.75f}, {"run_3", 0}, {"run_4", 0.25f}, {"run_0", 0.5f}}));

    Effects().HideLoadingProgress(3);
    StepSeconds(2.9);
    EXPECT_TRUE(IsBlocked());
    StepSeconds(0.2);
    EXPECT_FALSE(IsBlocked());
    Effects().ShowLoadingProgress(false, 10, 0.25f);
    StepSeconds(0.25);
    // With false the ticks leave the bar alone, and the 0 also shows that the earlier run's value
    // is not kept.
    EXPECT_EQ(bar->Value(), 0);
}

TEST_F(TransitionTest, OnlyThePlainLoadingPictureHasABackground) {
    Effects().ShowLoadingSpriteNoBG(10, true);
    StepSeconds(0.25);
    EXPECT_EQ(Manager().LoadingSpriteNoBG().loadingText->GetText(), "Now Loading..");
    EXPECT_THAT(Seen({-6, 3}), LooksLike(kScene));
    Effects().ShowLoadingSprite(4, true);
    EXPECT_THAT(Seen({-6, 3}), LooksLike(kWhite));
}

TEST_F(TransitionTest, TheCurtainCoversEveryScreenAndCanBeClosedUnshown) {
    // Closing a curtain that was never shown still runs the callback, unlike hiding the focus
    // mask.
    Effects().HideLoadingSpine(0, Note("closed"));
    StepSeconds(1.2);
    Effects().ShowLoadingSpine(Note("open"));
    Effects().ShowLoadingSpine(Note("never"));
    StepSeconds(1.2);
    EXPECT_THAT(notes, ElementsAre("closed", "open"));
    for (const auto& [width, height] : {std::pair(780, 360), {640, 480}}) {
        Screen::SetSize(width, height);
        Step(2);
        Look();
        // Tries the corners and the middles of the top and bottom edges on a wide and a narrow
        // screen. The scene has no green, so a green above 150 comes from the curtain.
        for (const int x : {0, width / 2, width - 1}) {
            for (const int y : {0, height - 1}) EXPECT_GT(ScreenPixel(x, y).g, 150) << x << " " << y;
        }
    }
}

TEST_F(TransitionTest, TheSampleMovesOnWithEachEffectAndEndsUncovered) {
    for (int effect = 0; effect < 4; ++effect) {
        OpenScene("SampleScene1");
        Step();
        Named<Dropdown>("effect").SetValue(effect);
        Named<Button>("next").onClick();
        StepSeconds(6);
        EXPECT_EQ(Scenes::ActiveName(), "SampleScene2");
        EXPECT_EQ(Named<Dropdown>("effect").Value(), effect);
        EXPECT_FALSE(IsBlocked());
    }
}

}  // namespace
}  // namespace Brelo::Module::ScreenEffect
