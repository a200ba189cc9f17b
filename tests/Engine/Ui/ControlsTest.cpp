/*
 * Drives the controls through posted input, as a player would, and checks values, events and
 * positions. Tap, Press and Drag take world positions, where one unit is 100 canvas units and the
 * centre of the view is the origin. The test parameter picks mouse or finger, and OpenCanvas
 * applies it, so that call must come before any input.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Toggle.h"
#include "Support/GameTest.h"

namespace Engine {
namespace {

// Each runs with the mouse and with a finger.
class ControlsTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    void OpenCanvas(const std::string& children) {
        useFinger = GetParam();
        OpenObjects("- {name: camera, Camera: }\n- {name: canvas, Canvas: , CanvasScaler: , children: [" + children +
                    "]}");
    }
    void CountClicks() {
        Named<Button>("button").onClick.Add(this, [this] { ++clicks; });
    }

    int clicks = 0;
};
// Bool yields false and true, so each test runs twice; the empty first argument leaves out a name
// prefix.
INSTANTIATE_TEST_SUITE_P(, ControlsTest, testing::Bool());

TEST_P(ControlsTest, AClickNeedsThePressAndTheReleaseOnTheButton) {
    OpenCanvas("{name: button, Button: , children: [{name: face, RectTransform: {size: 200}, Image: }]}");
    CountClicks();
    // The face reaches 1 unit from the centre. Four ways of not clicking follow: released outside,
    // pressed outside, cancelled while held, and tapped while not interactable.
    Drag({0, 0}, {3, 0});
    Drag({3, 0}, {0, 0});
    Press({0, 0});
    Input::PostCancel();
    Step(2);
    Named<Button>("button").SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);

    Named<Button>("button").SetInteractable(true);
    // Moving while held is fine as long as both ends lie on the button.
    Drag({-0.5f, 0}, {0.5f, 0});
    EXPECT_EQ(clicks, 1);

    Press({0, 0});
    // The release arrives when the pressed button no longer exists and must do nothing.
    Named("button").Destroy();
    Step();
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_P(ControlsTest, NestedScrollViewsShareDragsByDirectionAndSwallowTheClick) {
    OpenCanvas(
        R"({name: page, RectTransform: {size: [600, 400]}, Image: , Mask: , ScrollView: {content: list}, children: [
        {name: list, RectTransform: {anchor: Top, size: [600, 1000]}, children: [
          {name: strip, RectTransform: {anchor: Top, size: [600, 400]},
           ScrollView: {content: button, horizontal: true, vertical: false, bounded: false, inertia: false},
           children: [{name: button, RectTransform: {size: [600, 400]}, Image: , Button: }]}]}]})");
    CountClicks();
    auto& list = Named<RectTransform>("list");
    auto& page = Named<ScrollView>("page");
    Vec2 reported;
    page.onValueChanged.Add(this, [&](Vec2 value) { reported = value; });

    // Mostly sideways, so the inner strip takes the whole drag: 1 unit moves its content by 100,
    // and the list gets nothing of the 0.3.
    Drag({0, 0}, {1, 0.3f});
    StepSeconds(1);
    EXPECT_THAT(Named<RectTransform>("button").AnchoredPosition(), IsNear(100, 0));
    EXPECT_THAT(list.AnchoredPosition(), IsNear(0, 0));

    // Mostly upwards, so the outer page takes it and the strip keeps its 100.
    Drag({0, -1.5f}, {0.3f, 1.5f});
    EXPECT_THAT(Named<RectTransform>("button").AnchoredPosition(), IsNear(100, 0));
    StepSeconds(3);
    // The list is 1000 high in a page of 400, so its end is at 600. The reported vertical position
    // is 0 there and 1 at the top.
    EXPECT_THAT(list.AnchoredPosition(), IsNear(0, 600)) << "flung to its end, and sprung back to it";
    EXPECT_NEAR(reported.y, 0, 1e-3);
    EXPECT_EQ(clicks, 0);

    // The button sits in the top 400 of the list and has to be scrolled back into view before it
    // can be tapped.
    page.SetVerticalPosition(1);
    Step();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_P(ControlsTest, ASwipeIsTheSameLengthInTheViewInAnyWindow) {
    // A tall window shows the view in a band across its middle.
    const std::pair<Vec2, Rect> windows[] = {{{1280, 720}, {{0, 0}, {1, 1}}},
                                             {{600, 1200}, {{0, 0.3125f}, {1, 0.6875f}}}};
    for (const auto& [window, viewport] : windows) {
        // Both windows are tried in one test, so each needs a fresh start with its size set before
        // the canvas opens.
        Restart();
        Screen::SetSize(window.x, window.y);
        OpenCanvas(R"({name: strip, RectTransform: {size: [600, 400]},
            ScrollView: {content: list, horizontal: true, vertical: false, bounded: false, inertia: false},
            children: [{name: list, RectTransform: {size: [600, 400]}, Image: }]})");
        Camera::Main()->viewport = viewport;
        Step();
        Drag({0, 0}, {0.25f, 0});
        EXPECT_NEAR(Named<RectTransform>("list").AnchoredPosition().x, 25, 1) << window.x << "x" << window.y;
    }
}

TEST_P(ControlsTest, SliderAndToggleShowTheirValues) {
    OpenCanvas(R"({name: slider, RectTransform: {size: [400, 40]}, Image: , Slider: {fillRect: fill, maxValue: 8},
                   children: [{name: fill, RectTransform: {stretch: Both}}]},
                  {name: toggle, at: [0, 200], RectTransform: {size: 60}, Image: , Toggle: {checkmark: mark},
                   children: [{name: mark, Image: }]})");
    // The slider spans -2 to 2, so letting go at x = 1 gives 3/4 of 8 = 6. The release is far
    // below the slider and still counts, because the press began on it.
    Drag({-1.5f, 0}, {1, -2});
    EXPECT_NEAR(Named<Slider>("slider").Value(), 6, 1e-3);
    EXPECT_THAT(Named<RectTransform>("fill").WorldBounds().max, IsNear(1, 0.2));
    Named<Slider>("slider").SetValue(99);
    EXPECT_EQ(Named<Slider>("slider").Value(), 8);

    std::vector<bool> changes;
    Named<Toggle>("toggle").onValueChanged.Add(this, [&](bool on) { changes.push_back(on); });
    Tap({0, 2});
    EXPECT_TRUE(Named<Graphic>("mark").IsEnabled());
    // The toggle is already on, so setting it again must report nothing; only the two taps are in
    // the list.
    Named<Toggle>("toggle").SetOn(true);
    Tap({0, 2});
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

TEST_P(ControlsTest, ADropdownOpensWhereThereIsRoomAndClosesOnAnyClick) {
    OpenCanvas(R"({name: menu, at: [0, -300], RectTransform: {size: [200, 50]}, Image: ,
                   Dropdown: {captionText: caption, options: [one, two, three]}, children: [{name: caption, Text: }]})");
    Tap({0, -3});
    // The menu spans -3.25 to -2.75 and the view ends at -3.6, so there is no room below. The list
    // opens upwards and its last entry rests on the menu's top edge.
    EXPECT_THAT(Named<RectTransform>("three").WorldBounds().min, IsNear(-1, -2.75));
    Tap(Named<RectTransform>("two").WorldBounds().Center());
    EXPECT_EQ(Named<Dropdown>("menu").Value(), 1);
    EXPECT_EQ(Named<Text>("caption").GetText(), "two");

    Tap({0, -3});
    Tap({5, 3});
    EXPECT_EQ(Named<Dropdown>("menu").Value(), 1);
    // Whatever caught the outside click must be gone again, or the pointer would still count as
    // over the interface.
    EXPECT_FALSE(EventSystem::IsOverUi({100, 100}));
}

TEST_P(ControlsTest, AnInputFieldEditsWholeCharactersWhileItHasTheFocus) {
    OpenCanvas(R"({name: field, RectTransform: {size: [400, 60]}, Image: ,
                   InputField: {textComponent: typed, characterLimit: 4, multiline: true}, children: [{name: typed, Text: }]})");
    auto& field = Named<InputField>("field");
    const auto type = [&](const char* text) {
        Input::PostText(text);
        Step();
    };
    field.onValueChanged.Add(this, [&](const std::string& text) {
        // The handler changes the field from inside its own change event. The shortened text has
        // no line break at its end, so a repeated event would stop there.
        if (text.ends_with('\n')) field.SetText(text.substr(0, text.size() - 1));
    });
    // The field has no focus yet, so this x is lost.
    type("x");
    Tap({0, 0});
    type("가나");
    PressKey(Key::Enter);
    PressKey(Key::Left);
    // The caret stands between the two letters. With a limit of 4 characters, counted as
    // characters and not bytes, only two of the three typed ones fit.
    type("<b>");
    EXPECT_EQ(field.GetText(), "가<b나");
    PressKey(Key::End);
    // One Backspace removes the whole last letter, which is several bytes long.
    PressKey(Key::Backspace);
    Tap({0, 3});
    type("x");
    EXPECT_EQ(Named<Text>("typed").GetText(), "가<b");
    EXPECT_FALSE(Input::IsTextWanted());
}

}  // namespace
}  // namespace Engine
