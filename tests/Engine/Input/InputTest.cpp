/*
 * Posts bursts of pointer, touch, text and key events before any frame runs, then steps and
 * compares what Input reports frame by frame. Posted events wait in order and are spread over as
 * many frames as it takes for none to hide another. The pointer tests read the result as one
 * string per frame, and an empty string means no pointer is reported.
 */
#include "Support/GameTest.h"

namespace Engine {
namespace {

using enum TouchPhase;

class InputTest : public GameTest {
protected:
    // What each of the next frames shows: "id phase x" for each pointer.
    std::vector<std::string> Watch(int frames) {
        // One string per frame, left empty when no pointer is shown, so a missing frame and an
        // extra one both fail the comparison.
        std::vector<std::string> seen(frames);
        for (std::string& frame : seen) {
            Step();
            for (const Touch& touch : Input::Pointers()) {
                frame += fmt::format("[{} {} {}]", touch.fingerId, EnumName(touch.phase), touch.position.x);
            }
        }
        return seen;
    }
};

using testing::ElementsAre;

TEST_F(InputTest, AGestureShorterThanAFrameKeepsItsPressMoveAndRelease) {
    // Both passes share one input state, so the first must end with an empty frame, and the mouse
    // goes first because touches make it count as absent.
    for (const bool isFinger : {false, true}) {
        ScriptedPointer pointer(isFinger);
        pointer.Press({1, 0});
        pointer.MoveTo({2, 0});
        pointer.MoveTo({3, 0});
        pointer.Release();
        pointer.Press({4, 0});
        pointer.Release();
        // The mouse reports as pointer -1 and the first finger as 0.
        const auto shows = [&](const char* rest) { return fmt::format("[{} {}]", isFinger ? 0 : -1, rest); };
        // The two moves merge into one frame at the last position, 3, but a press, a move and a
        // release never share a frame. The second press therefore waits until frame four.
        EXPECT_THAT(Watch(6), ElementsAre(shows("Began 1"), shows("Moved 3"), shows("Ended 3"), shows("Began 4"),
                                          shows("Ended 4"), ""));
        EXPECT_EQ(Input::IsMousePresent(), !isFinger);
    }
}

TEST_F(InputTest, FingersKeepTheirIdentityAndKeepTheMouseOut) {
    // The platform's ids 700 and 900 become 0 and 1. The second finger keeps 1 after the first has
    // lifted, and the mouse press posted while fingers are down leaves no trace.
    Input::PostTouch(700, Began, {1, 0});
    Input::PostTouch(900, Began, {2, 0});
    Input::PostMouseButton(true, {5, 0});
    Input::PostTouch(700, Ended, {1, 0});
    EXPECT_THAT(Watch(3), ElementsAre("[0 Began 1][1 Began 2]", "[0 Ended 1][1 Stationary 2]", "[1 Stationary 2]"));
    EXPECT_FALSE(Input::IsMousePresent());
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsNeverReported) {
    Input::SetMultiTouch(false);
    Input::PostTouch(1, Began, {1, 0});
    Input::PostTouch(2, Began, {2, 0});
    Input::PostTouch(1, Ended, {1, 0});
    // The ignored finger stays ignored after the first one lifts. Otherwise this move would show
    // up in the second or third frame.
    Input::PostTouch(2, Moved, {3, 0});
    EXPECT_THAT(Watch(3), ElementsAre("[0 Began 1]", "[0 Ended 1]", ""));
}

TEST_F(InputTest, LosingThePlayerEndsEveryPressOnce) {
    Input::PostMouseButton(true, {1, 0});
    Input::PostCancel();
    // The real release arrives after the cancel and must not end the press a second time. The same
    // holds for the finger below.
    Input::PostMouseButton(false, {1, 0});
    Input::PostTouch(1, Began, {2, 0});
    Input::PostCancel();
    Input::PostTouch(1, Ended, {2, 0});
    EXPECT_THAT(Watch(5), ElementsAre("[-1 Began 1]", "[-1 Cancelled 1]", "[0 Began 2]", "[0 Cancelled 2]", ""));
}

TEST_F(InputTest, TextAndKeysKeepTheirOrder) {
    Input::PostText("a");
    Input::PostText("b");
    Input::PostKey(Key::Backspace);
    // The second argument marks a repeat: the key counts as typed again but not as newly pressed.
    Input::PostKey(Key::Backspace, true);
    Input::PostText("c");
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        seen += Input::TypedText() + (Input::KeyTyped(Key::Backspace) ? "<" : "") +
                (Input::KeyWentDown(Key::Backspace) ? "!" : "") + "|";
    }
    // Text in a row is joined, so frame one has "ab". The key press waits for frame two and its
    // repeat for frame three. "c" comes only in frame four, so a text field deletes before it
    // appends.
    EXPECT_EQ(seen, "ab|<!|<|c||");
}

}  // namespace
}  // namespace Engine
