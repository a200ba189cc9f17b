/*
 * Checks how the manager stacks, hides, rewinds and closes popups, and when the dark background
 * goes with them. `Open` gives a popup a name that it reports when destroyed, so `heard` records
 * the order of closing. Popups on one track cover each other, while those on different tracks stay
 * open side by side. Toasts run beside all this: they leave the background light and end by
 * themselves.
 */
#include "Module/Popup/Scripts/Types/Toast.h"
#include "PopupTest.h"

namespace Brelo::Module::Popup {
namespace {

using testing::ElementsAre;

class PopupManagerTest : public PopupTest {
protected:
    Ref<PopupBase> Open(const std::string& name, int track = kNoTrack, bool canRewind = false) {
        const Ref<PopupBase> popup = Popups().CreatePopup(EType::SimpleOneButton, {}, track, canRewind);
        popup->onDestroyed.Add(Note<Action>(name));
        return popup;
    }
    static bool IsDark() { return Named("DarkBackground").IsActive(); }
};

TEST_F(PopupManagerTest, ClosingWalksBackDownTheTrackToTheLastThatRewinds) {
    const auto other = Open("other", 1);
    const auto settings = Open("settings", 0, true);
    const auto stars = Open("stars", 0);
    const auto review = Open("review", 0, true);
    // Popups hidden under a newer one of their track still count as active.
    EXPECT_EQ(Popups().ActiveCount(), 4);
    EXPECT_TRUE(other->IsRunning() && review->IsRunning());
    EXPECT_FALSE(settings->IsRunning() || stars->IsRunning());

    // Closes the newest, "review". "stars" may not be rewound to, so it goes as well and
    // "settings" comes back. The list at the end has no "stars": one skipped this way does not
    // call onDestroyed.
    Popups().DestroyPopup();
    PopIn();
    EXPECT_FALSE(stars || review);
    EXPECT_TRUE(settings->IsRunning());
    EXPECT_THAT(settings->LocalScale(), IsNear(1, 1));

    TapOn(settings->exitButton);
    // "other" is on a track of its own and still keeps the background dark.
    EXPECT_TRUE(other && IsDark());
    Popups().DestroyPopup();
    EXPECT_FALSE(IsDark());
    EXPECT_THAT(heard, ElementsAre("review", "settings", "other"));
}

TEST_F(PopupManagerTest, ExitAndEscapeCloseOnlyTheNewestAfterTheCallersCallbacks) {
    Open("lower")->SetExitButton(Note("lower exit"));
    const auto upper = Open("upper");
    upper->SetExitButton(Note("upper exit"));
    PopIn();
    TapOn(upper->exitButton);
    EXPECT_EQ(Popups().ActiveCount(), 1);
    // Escape works as the exit button of the newest popup, its callback included.
    PressKey(Key::Escape);
    Step(2);
    EXPECT_THAT(heard, ElementsAre("upper exit", "upper", "lower exit", "lower"));

    // A popup without its exit button must not close by Escape either.
    Open("fatal")->SetActiveExitButton(false);
    PopIn();
    PressKey(Key::Escape);
    Step(2);
    EXPECT_EQ(Popups().ActiveCount(), 1);
}

TEST_F(PopupManagerTest, APopupOpenedWhileAnotherClosesKeepsTheBackgroundDark) {
    // "second" opens in the middle of closing "first", so the background must be settled by what
    // is open afterwards.
    Open("first")->onDestroyed.Add(this, [this] { Open("second"); });
    Popups().DestroyPopup();
    EXPECT_EQ(Popups().ActiveCount(), 1);
    EXPECT_TRUE(IsDark());
}

TEST_F(PopupManagerTest, WhatCannotBeDoneOnlyWarns) {
    const Log::Capture warnings(Log::Level::Warning);
    // `Length` is no kind of popup: the result is empty, and the background must not go dark for
    // it.
    EXPECT_FALSE(Popups().CreatePopup(EType::Length));
    EXPECT_FALSE(IsDark());
    Popups().DestroyPopup();
    Open("plain")->AddListenerButton2({});
    EXPECT_THAT(warnings.lines,
                ElementsAre("유효하지 않는 팝업 타입입니다. 팝업이 생성되지 않습니다.", "삭제할 팝업이 없습니다.",
                            "SimpleOneButton 은 Button2 Callback을를 지정할 수 없습니다."));
}

TEST_F(PopupManagerTest, ASceneChangeLeavesAPopupUsableAndNoToastBehind) {
    const auto popup = Open("popup");
    const Ref<Toast> toast = Popups().CreateToast().Build();
    toast->Show("Hello");
    Step(2);
    // Cuts the opening animation short after two steps; the popup must still end at full size and
    // not stay half grown.
    Tweens::KillAll();
    OpenEmptyScene();
    Step(2);
    EXPECT_FALSE(toast);
    EXPECT_THAT(popup->LocalScale(), IsNear(1, 1));
    TapOn(popup->exitButton);
    EXPECT_THAT(heard, ElementsAre("popup"));
}

TEST_F(PopupManagerTest, AToastStaysTwoSecondsAndFadesForOne) {
    const Ref<Toast> toast = Popups().CreateToast().Build();
    toast->Show("Hello", Note<Action>("gone"));
    const Ref<Text> text = toast->GetComponentInChildren<Text>();
    StepSeconds(1.95);
    EXPECT_EQ(text->color.a, 1);
    EXPECT_FALSE(IsDark());
    // This is 2.9 seconds in, most of the way through the fade; the callback waits for the end, at
    // 3.
    StepSeconds(0.95);
    EXPECT_LT(text->color.a, 0.5f);
    EXPECT_TRUE(heard.empty());
    StepSeconds(0.2);
    EXPECT_FALSE(toast);
    EXPECT_THAT(heard, ElementsAre("gone"));
}

TEST_F(PopupManagerTest, EveryDemoOfTheSampleSceneOpensAndCloses) {
    OpenScene("PopupSampleScene");
    Step();
    const Log::Capture warnings(Log::Level::Warning);
    // Together 1 + 9 + 11 = 21 buttons, found by these names in the scene.
    std::vector<std::string> demos{"track"};
    for (int i = 0; i < 9; ++i) demos.push_back(fmt::format("raw_{}", i));
    for (int i = 0; i < 11; ++i) demos.push_back(fmt::format("built_{}", i));
    for (const std::string& demo : demos) {
        TapOn(Named(demo));
        PopIn();
        // Stops at the first failure, as a popup left open would spoil the count for the demos
        // after it.
        ASSERT_EQ(Popups().ActiveCount(), 1) << demo;
        TapOn(Popups().Newest()->exitButton);
        ASSERT_EQ(Popups().ActiveCount(), 0) << demo;
    }
    EXPECT_THAT(warnings.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace Brelo::Module::Popup
