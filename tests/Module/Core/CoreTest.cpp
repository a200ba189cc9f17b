/*
 * Plays a persistent manager, a canvas button, the back key and a push record through simulated
 * input and stepped time. The button's callbacks append one letter each to a shared string, and
 * TakeEvents drains it, so an expectation covers just what has happened since the previous drain.
 * Time matters as much as input here: the button refuses presses that follow too closely, so tests
 * step the clock between taps.
 */
#include "Module/Core/Scripts/CustomUIButton.h"
#include "Module/Core/Scripts/PushData.h"
#include "Support/GameTest.h"

namespace Brelo::Module::Core {
namespace {

class TestManager : public PersistentSingleton<TestManager> {};
REGISTER_COMPONENT(TestManager);

class CoreTest : public GameTest {
protected:
    // The fields are pasted inside the braces of the component's mapping, so an empty string
    // leaves its defaults. Size 200 covers 2 world units, and the pivot at a quarter puts the
    // bounds at -0.5 to 1.5 on both axes; the middle, where tests press, is therefore (0.5, 0.5)
    // and not the pivot.
    CustomUIButton& OpenButton(const std::string& fields) {
        OpenObjects(
            "- {name: camera, Camera: }\n- {name: canvas, Canvas: , children: [{name: button, BackKey: , Image: , "
            "RectTransform: {size: 200, pivot: [0.25, 0.25]}, CustomUIButton: {" +
            fields + "}}]}");
        auto& button = Named<CustomUIButton>("button");
        button.onPress.Add(this, [this] { _events += "p"; });
        button.onRelease.Add(this, [this] { _events += "r"; });
        button.onComplete.Add(this, [this] { _events += "c"; });
        return button;
    }
    std::string TakeEvents() { return std::exchange(_events, ""); }

private:
    std::string _events;
};

TEST_F(CoreTest, AManagerIsMadeOnceOutlivesScenesAndEvictsItsDouble) {
    const Ref<TestManager> first = TestManager::Instance();
    OpenObjects("- {name: double, TestManager: }");
    Step();
    OpenObjects("- {name: other}");
    EXPECT_EQ(&TestManager::Instance(), first);
    EXPECT_FALSE(Named("double").GetComponent<TestManager>());

    first->Object().Destroy();
    Step();
    // Exist must be asked before Instance, because Instance makes a new manager when there is
    // none.
    EXPECT_FALSE(TestManager::Exist());
    EXPECT_EQ(TestManager::Instance().Name(), "TestManager");
}

TEST_F(CoreTest, AButtonCompletesOnlyAnAcceptedPressReleasedOverIt) {
    for (const bool finger : {false, true}) {
        useFinger = finger;
        CustomUIButton& button = OpenButton("");
        Tap({0.5f, 0.5f});
        EXPECT_EQ(TakeEvents(), "prc");
        const Ref<AudioSource> click = button.audioSource;
        EXPECT_TRUE(click->IsPlaying());
        // The press at 0.9 seconds is refused, yet its release is still reported; another 0.1
        // seconds makes the next press acceptable.
        StepSeconds(0.9);
        Tap({0.5f, 0.5f});
        EXPECT_EQ(TakeEvents(), "r") << "too soon";
        StepSeconds(0.1);
        // Releasing away from the button gives press and release but no completion.
        Drag({0.5f, 0.5f}, {4, 0});
        EXPECT_EQ(TakeEvents(), "pr");
        StepSeconds(1.1);
        EXPECT_FALSE(click);
        button.Interactouble = false;
        Tap({0.5f, 0.5f});
        EXPECT_EQ(TakeEvents(), "");
    }
}

TEST_F(CoreTest, AButtonShrinksAboutItsMiddleAndEndsAsItBeganHoweverShortThePress) {
    for (const char* fields : {"isBasedScale: true", "isBasedScale: false"}) {
        const RectTransform& rect = OpenButton(fields).scaleTarget->RectTr();
        for (const double held : {0.05, 0.5}) {
            Press({0.5f, 0.5f});
            StepSeconds(held);
            // A hold of 0.05 seconds ends before the shrink does, so the full shrink, 2 * 0.8 =
            // 1.6, is checked for the long hold alone.
            if (held > CustomUIButton::SCALING_DURATION) {
                EXPECT_THAT(rect.WorldBounds().Size(), IsNear(1.6, 1.6));
            }
            Release();
            // The wait also outlasts the pause between accepted presses, which the next round
            // needs.
            StepSeconds(1.1);
            EXPECT_THAT(rect.Pivot(), IsNear(0.25, 0.25));
            EXPECT_THAT(rect.WorldBounds().min, IsNear(-0.5, -0.5));
            EXPECT_THAT(rect.WorldBounds().max, IsNear(1.5, 1.5));
        }
    }
}

TEST_F(CoreTest, TheBackKeyActsOnReleaseAndBypassesEveryGuardButOnce) {
    CustomUIButton& button = OpenButton("once: true, Interactouble: false");
    Input::PostKeyDown(Key::Escape);
    Step();
    EXPECT_EQ(TakeEvents(), "");
    Input::PostKeyUp(Key::Escape);
    Step();
    PressKey(Key::Escape);
    // Two full presses of the key have passed by now, but "once" lets a single completion through.
    EXPECT_EQ(TakeEvents(), "c");
    // Switching the object off and on arms "once" again; the press made while it is off adds
    // nothing.
    button.SetActive(false);
    PressKey(Key::Escape);
    button.SetActive(true);
    PressKey(Key::Escape);
    EXPECT_EQ(TakeEvents(), "c");
}

TEST_F(CoreTest, OneBackKeyClosesOnlyTheNewestPopup) {
    OpenScene("BackKeySampleScene");
    // popup_0 is opened last, so closing it first shows that the order of opening counts, not the
    // number in the name.
    for (const char* name : {"open_2", "open_0"}) Tap(Named(name).Position());
    PressKey(Key::Escape);
    EXPECT_FALSE(Named("popup_0").IsActive());
    EXPECT_TRUE(Named("popup_2").IsActive());
    PressKey(Key::Escape);
    EXPECT_FALSE(Named("popup_2").IsActive());
}

TEST(PushData, IsOneLineOfJsonInOrder) {
    // The integer 60 comes out as 60.0, 0.1f keeps its short form, and the line break is escaped
    // while the Hangul stays as it is.
    EXPECT_EQ(PushData("k", "say \"hi\"", "안녕\n", 0.1f, 60, true).SaveToJson(),
              R"({"key":"k","title":"say \"hi\"","contents":"안녕\n","duration":0.1,"renewTime":60.0,"isTest":true})");
}

}  // namespace
}  // namespace Brelo::Module::Core
