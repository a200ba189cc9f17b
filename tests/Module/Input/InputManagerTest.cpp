/*
 * Presses, drags and releases on colliders in a small world, and follows how the input manager
 * picks a target, moves it within its limits and ends the press. Open builds the same two
 * overlapping targets at the origin for each test, and the ball's callbacks write the notes that
 * tests compare. Later tests change the window, the colliders or the manager's state and check
 * where the ball is allowed to go.
 */
#include "Module/Input/Scripts/InputManager.h"

#include "Engine/Graphics/Screen.h"
#include "Module/Input/Scripts/PointerArea.h"
#include "Module/Resolution/CameraAutoAspect.h"
#include "Module/Resolution/ResolutionManager.h"
#include "Support/GameTest.h"

namespace Brelo::Module::Input {
namespace {

// Each test runs with the mouse and with a finger. The notes are the first letters of press, drag and release; a
// release on the target is a capital.
class InputManagerTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    // The extra text is appended to the object list, so it must itself be list entries that start
    // with "- ". The ball wins over "under" through its child's sorting order, 10 against 5,
    // though it has no sprite of its own.
    void Open(const std::string& more = "") {
        useFinger = GetParam();
        OpenObjects(R"(
- {name: camera, Camera: }
- {name: under, BoxCollider: {size: 2}, UserInput: , SpriteRenderer: {sortingOrder: 5}}
- name: ball
  CircleCollider: {radius: 0.5}
  UserInput: {useDrag: true}
  children: [{name: art, SpriteRenderer: {sortingOrder: 10}}]
)" + more);
        ball = Named<UserInput>("ball");
        ball->onPress.Add(this, [this] { notes += 'p'; });
        ball->onDrag.Add(this, [this] { notes += 'd'; });
        ball->onRelease.Add(this, [this] { notes += ball->IsEnter ? 'R' : 'r'; });
    }
    static InputManager& Manager() { return InputManager::Instance(); }

    Ref<UserInput> ball;
    std::string notes;
};

INSTANTIATE_TEST_SUITE_P(MouseAndFinger, InputManagerTest, testing::Bool());

TEST_P(InputManagerTest, DragsTheTopmostTargetByWhereItWasTaken) {
    Open();
    Vec2 pressedAt;
    // The position is read inside the callback, to show that it is already up to date when a press
    // is announced.
    ball->onPress.Add(this, [&] { pressedAt = Manager().GetInputWorldPosition(); });
    Press({0.3f, 0});
    // The ball was taken 0.3 right of its centre and keeps that distance, so a pointer at 2.3 puts
    // it at 2. Two steps of movement give two drag notes, and the five still steps after them give
    // none.
    DragTo({2.3f, 1}, 2);
    Step(5);
    Release();
    EXPECT_THAT(pressedAt, IsNear(0.3f, 0));
    EXPECT_THAT(ball->Position(), IsNear(2, 1));
    EXPECT_EQ(notes, "pddR");
}

TEST_P(InputManagerTest, APressFallsThroughWhatDoesNotListen) {
    // Each entry makes the ball deaf in a different way, and the press must then reach the target
    // beneath it.
    const std::function<void()> changes[] = {
        [&] { ball->SetInteractable(false); },
        [&] { ball->SetEnabled(false); },
        [&] { ball->useClick = ball->useDrag = false; },
        [&] { ball->touchCollider->SetEnabled(false); },
        [&] { ball->touchCollider->DestroyComponent(); },
    };
    for (const auto& change : changes) {
        Open();
        change();
        // Gives a change such as the destroyed collider a step to take effect before the press.
        Step();
        Press({});
        EXPECT_TRUE(Named<UserInput>("under").IsClicked);
        Release();
    }
    EXPECT_EQ(notes, "");
}

TEST_P(InputManagerTest, AControlShieldsTheWorld) {
    Open("- {name: canvas, Canvas: , children: [{name: panel, RectTransform: {size: 40}, Image: }]}");
    std::vector<InputManager::ETouchType> kinds;
    Manager().OnTouchStartEvent.Add(this, [&](InputManager::ETouchType kind, Vec2) { kinds.push_back(kind); });
    // The three taps meet the panel at the centre, "under" beyond the ball's radius of 0.5, and
    // empty space. The panel covers the ball too, so the ball notes nothing.
    for (const float x : {0.0f, 0.8f, 3.0f}) Tap({x, 0});
    using enum InputManager::ETouchType;
    EXPECT_THAT(kinds, testing::ElementsAre(UI, UserInput, None));
    EXPECT_EQ(notes, "");
}

TEST_P(InputManagerTest, AnEndedPressMovesNothingMore) {
    // The expected notes differ by ending: a capital where the pointer still counts as over the
    // ball, a small letter for the manager's own Pause, and no release at all when the target is
    // disabled.
    const std::pair<std::function<void()>, const char*> endings[] = {
        {[] { Manager().InputRelease(); }, "pR"},         {[&] { PressKey(Key::Escape); }, "pR"},
        {[] { World::Current().SetPaused(true); }, "pR"}, {[] { Manager().Pause = true; }, "pr"},
        {[&] { ball->SetEnabled(false); }, "p"},
    };
    for (const auto& [end, expected] : endings) {
        // Some endings leave the world or the manager paused, so each case begins with a restart.
        Restart();
        Open();
        // Asking for a release from within a release must not announce a second one.
        ball->onRelease.Add(this, [] { Manager().InputRelease(); });
        Press({});
        end();
        // The pointer is still down here, and moving it must no longer carry the ball.
        DragTo({3, 0}, 2);
        Release();
        EXPECT_EQ(std::exchange(notes, ""), expected);
        EXPECT_EQ(ball->Position(), Vec2());
        EXPECT_FALSE(ball->IsClicked);
    }
}

TEST_P(InputManagerTest, KeepsToItsDirectionsItsBoxAndTheLetterbox) {
    // The box's scale of 9 plays no part in the limits. Its size and offset give x from -1 to 3
    // and y from -0.5 to 1.5; less the ball's radius, the centre may go from -0.5 to 2.5 and from
    // 0 to 1.
    Open("- {name: box, at: [1, 0], scale: 9, BoxCollider: {size: [4, 2], offset: [0, 0.5]}}");
    Manager().MovableBoundary = Named<BoxCollider>("box");
    ball->allowLeft = false;
    // Left is forbidden, so x stays at 0 although the box would allow -0.5, while y stops at 1.
    Drag({}, {-3, 3});
    EXPECT_THAT(ball->Position(), IsNear(0, 1));
    Drag({0, 1}, {6, -3});
    EXPECT_THAT(ball->Position(), IsNear(2.5f, 0));
    EXPECT_EQ(notes.back(), 'r');

    // With the box gone the view is the limit. 2400 by 1080 is wider than the widest ratio shown,
    // 2.16666, so the right edge is 3.6 * 2.16666 = 7.8, less the radius 7.3.
    Named("box").Destroy();
    Screen::SetSize(2400, 1080);
    Step();
    Drag({2.5f, 0}, {7.9f, -3.5f});
    EXPECT_THAT(ball->Position(), IsNear(3.6f * 2.16666f - 0.5f, -3.1f));
}

// Windows of any shape, letterboxed above and below, or at the sides: the ball reaches the visible edges.
TEST_P(InputManagerTest, ReachesTheEdgesOfTheViewInAnyWindow) {
    for (const Vec2& window : {Vec2(600, 1200), Vec2(800, 1280), Vec2(1000, 800), Vec2(1024, 768), Vec2(2400, 1080)}) {
        Restart();
        Screen::SetSize(window.x, window.y);
        Open();
        Named("camera").AddComponent<Resolution::CameraAutoAspect>();
        Step();
        // The size is measured from the centre to the edge, so taking off the radius gives the
        // furthest place for the ball's centre.
        const Vec2 edge = Resolution::ResolutionManager::Instance().GameRealSize() - 0.5f;
        Drag({}, -edge - 1.0f);
        EXPECT_THAT(ball->Position(), IsNear(-edge.x, -edge.y)) << window.x << "x" << window.y;
        // Starts from where the ball now is, as a press elsewhere would not take hold of it.
        Drag(ball->Position(), edge + 1.0f);
        EXPECT_THAT(ball->Position(), IsNear(edge.x, edge.y)) << window.x << "x" << window.y;
    }
}

// Below a tall window's view lies what waits beyond its edge, such as a tool in the lowered hand.
TEST_P(InputManagerTest, APressInTheBarsOfALetterboxedWindowTakesNothing) {
    Screen::SetSize(800, 1280);
    Open();
    Named("camera").AddComponent<Resolution::CameraAutoAspect>();
    Step();
    ball->SetPosition({0, -7});
    Drag({0, -7}, {0, 0});
    EXPECT_THAT(ball->Position(), IsNear(0, -7));
    // At -4.5 the ball is inside what this tall window shows, so the same gesture now takes it.
    ball->SetPosition({0, -4.5f});
    Drag({0, -4.5f}, {0, 0});
    EXPECT_THAT(ball->Position(), IsNear(0, 0));
    EXPECT_EQ(notes.substr(0, 2), "pd");
}

TEST_P(InputManagerTest, PaddingsFollowTheColliderAndItsScale) {
    Open(R"(
- name: wedge
  scale: 2
  PolygonCollider: {points: [[1, 0], [-1, 0.5], [-1, -0.5]], offset: [0.25, 0]}
  UserInput: {useDrag: true, customPaddingTop: -0.2})");
    UserInput& wedge = Named<UserInput>("wedge");
    // Scaled by 2, the wedge reaches (-1 + 0.25) * 2 = -1.5 to the left and 1 upwards. The custom
    // top padding is added unscaled, 1 - 0.2 = 0.8, so the far move stops at -4.9 and 2.8.
    wedge.Move({-99, 99});
    EXPECT_THAT(wedge.Position(), IsNear(-6.4f + 1.5f, 3.6f - 0.8f));
    // Neither call suits a polygon, and each reports one error.
    wedge.ModifyCollsionRadius(1);
    wedge.ModifyCollisionSize({1, 1});
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_P(InputManagerTest, AnAreaHearsOnlyOfAPressThatSlidesOff) {
    struct Area : PointerArea {
        void OnPointerExit() override { ++exits; }
        int exits = 0;
    };
    Open();
    const Area& area = Named("under").AddComponent<Area>();
    // Two separate taps, one inside and one outside, are no exit, though the pointer's place
    // changed between them; the drag below crosses the edge while pressed.
    Tap({0.8f, 0});
    Step();
    Tap({3, 0});
    EXPECT_EQ(area.exits, 0);
    Drag({0.8f, 0}, {3, 0});
    EXPECT_EQ(area.exits, 1);
}

// A script that plays the real game in its window finds what to reach for by this line.
TEST_P(InputManagerTest, SaysWhereEachColliderInViewStandsInTheWindow) {
    Open("- {name: far, at: [100, 0], CircleCollider: {radius: 0.5}}");
    const Log::Capture said(Log::Level::Debug);
    // Searches from the newest line backwards, so a second call after a change does not find the
    // old report; with no report it returns an empty string.
    const auto lastSaid = [&] {
        Step(15);
        const auto line = std::ranges::find_if(said.lines.rbegin(), said.lines.rend(),
                                               [](const std::string& one) { return one.starts_with("in view"); });
        return line == said.lines.rend() ? std::string() : *line;
    };
    const std::string line = lastSaid();
    const Camera& camera = *Manager().MainCamera();
    const Vec2 middle = camera.WorldToScreen({0, 0}), edge = camera.WorldToScreen({0.5f, 0.5f});
    // The line gives centre, width and height in whole pixels, with y counted from the top, hence
    // the subtraction from the screen height. The edge point is one radius from the middle, so its
    // distance is doubled.
    EXPECT_THAT(line, testing::HasSubstr(fmt::format("; ball {:.0f} {:.0f} {:.0f} {:.0f} touch", middle.x,
                                                     Screen::Height() - middle.y, 2 * (edge.x - middle.x),
                                                     2 * (edge.y - middle.y))));
    EXPECT_THAT(line, testing::ContainsRegex("; under [-0-9 ]+ touch"));
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("far")));
    ball->SetInteractable(false);
    // Without "touch" the entry must end right after its last number.
    EXPECT_THAT(lastSaid(), testing::ContainsRegex("; ball [-0-9 ]+[0-9]($|;)"));
}

}  // namespace
}  // namespace Brelo::Module::Input
