/*
 * Plays tweens on one ball, a frame at a time, and compares the ball's place and the callbacks
 * that ran with values worked out by hand. Sixty frames make a second, so Step(30) is half a
 * second. Callbacks write letters into one shared string, which shows both their order and how
 * often each ran.
 */
#include "Engine/Tween/Tween.h"

#include "Support/GameTest.h"

namespace Engine {
namespace {

using namespace Tweens;

class TweenTest : public GameTest {
protected:
    Action Note(char letter) {
        return {this, [this, letter] { notes += letter; }};
    }
    // Linear easing keeps the place proportional to the time, which the expected numbers rely on.
    Tween SlideTo(float x, float seconds) { return LocalMoveX(ball, x, seconds).SetEase(Ease::Linear); }
    float X() const { return ball->LocalPosition().x; }

    Ref<GameObject> ball = GameObject::Create("ball");
    std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAtTheFirstUpdateAndEndsExactlyOnTime) {
    const Tween slide = SlideTo(0.1f, 1).OnComplete(Note('c'));
    // The ball moves after the tween is made, so the middle, (100.1 + 0.1) / 2 = 50.1, comes out
    // only if the start is read at the first update.
    ball->SetLocalX(100.1f);
    Step(30);
    EXPECT_NEAR(X(), 50.1f, 1e-3f);
    Step(29);
    EXPECT_FALSE(slide.IsDone());
    Step();
    EXPECT_EQ(X(), 0.1f);
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(slide.Restart().IsAlive());
}

TEST_F(TweenTest, SequencesKeepTheirOrderAndCarryLeftoverTime) {
    const Tween inner = Sequence(this).Append(SlideTo(1, 0.005f).OnComplete(Note('b'))).AppendCallback(Note('c'));
    // The prepended 0.005 s pushes everything else back: a runs at 0, b and c at 0.01, d at 0.205,
    // e at 0.51 (Join starts with the last appended slide), f and g at 1.
    const Tween all = Sequence(this)
                          .Append(inner)
                          .Append(SlideTo(2, 0.99f).OnComplete(Note('f')))
                          .Join(LocalMoveY(ball, 3, 0.5f).OnComplete(Note('e')))
                          .InsertCallback(0.2f, Note('d'))
                          .Prepend(Sequence(this).AppendCallback(Note('a')).AppendInterval(0.005f))
                          .OnComplete(Note('g'));
    Step();
    EXPECT_EQ(notes, "abc");
    // The first frame runs past 0.01 s, and the 0.0067 s left over must already go into the 0.99 s
    // slide from 1 to 2.
    EXPECT_NEAR(X(), 1 + (1 / 60.0f - 0.01f) / 0.99f, 1e-5f);
    Step(59);
    EXPECT_EQ(notes, "abcdefg");
    EXPECT_EQ(ball->LocalPosition(), Vec2(2, 3));
    EXPECT_TRUE(all.IsDone());
}

TEST_F(TweenTest, EachCycleRepeatsThePrependedWaitFromTheFirstValues) {
    // A cycle is 0.5 s of waiting, the s, then 0.5 s of sliding. Frame 75 lies in the second wait,
    // with the ball back at 0; frame 105 is halfway through the second slide and frame 120 ends
    // it.
    Sequence(this)
        .AppendCallback(Note('s'))
        .Append(SlideTo(1, 0.5f))
        .PrependInterval(0.5f)
        .SetLoops(2)
        .OnComplete(Note('c'));
    Step(75);
    EXPECT_EQ(X(), 0);
    Step(30);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    Step(15);
    EXPECT_EQ(notes, "ssc");
}

TEST_F(TweenTest, YoyoPlaysASequenceBackwards) {
    Sequence(this).Append(SlideTo(1, 0.5f)).Append(SlideTo(5, 0.5f)).SetLoops(kEndless, LoopType::Yoyo);
    // Samples are 0.25 s apart and a cycle lasts 1 s, so the ball turns at the fourth value, 5,
    // and again at the eighth, 0.
    for (const float expected : {0.5f, 1.f, 3.f, 5.f, 3.f, 1.f, 0.5f, 0.f, 0.5f, 1.f, 3.f}) {
        Step(15);
        EXPECT_NEAR(X(), expected, 1e-4f);
    }
}

TEST_F(TweenTest, RewindRestoresOnlyWhatWasChangedAndKillRestoresNothing) {
    const Tween both =
        Sequence(this).AppendInterval(1).Append(SlideTo(1, 0.5f)).Append(SlideTo(5, 0.5f)).OnRewind(Note('r'));
    Step(105);
    // The second Rewind has nothing left to undo, so r is noted once. A rewound tween stays
    // paused, hence no movement in the next 100 frames.
    both.Rewind().Rewind();
    Step(100);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "r");

    both.Play();
    Step(30);
    ball->SetLocalX(9);
    // Half a second in, the sequence is still in its 1 s wait. No slide has moved the ball since
    // the rewind, so Restart leaves the 9 alone.
    both.Restart();
    EXPECT_EQ(X(), 9);
    Step(75);
    both.Kill();
    Step(10);
    // At 1.25 s the first slide is half done. 0.5 means it kept the start of 0 from the first run;
    // from 9 it would stand at 5.
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
}

TEST_F(TweenTest, CallbacksMayKillPauseOrRestartWhatIsPlaying) {
    const Tween spared = LocalMoveY(ball, 1, 1).SetId("cover");
    const Tween paused = SlideTo(1, 1).Pause().OnComplete(Note('x'));
    // KillAll spares the id it is given. It also ends the sequence that calls it, so no later
    // callback or completion may write an x.
    Sequence(this).AppendCallback(this, [] { KillAll("cover"); }).AppendCallback(Note('x')).OnComplete(Note('x'));
    SlideTo(1, 0).OnComplete(Note('x'));
    Step();
    EXPECT_TRUE(spared.IsPlaying());
    EXPECT_FALSE(paused.IsAlive());

    const Tween halting = Sequence(this);
    // Both callbacks sit at time 0. Pausing in the first must hold back the second until Play, and
    // Play must not run the first again, or it would pause once more.
    halting.AppendCallback(this, [&] { halting.Pause(); }).AppendCallback(Note('a'));
    halting.OnComplete(this, [&] { halting.Rewind(); });
    Step(5);
    EXPECT_EQ(notes, "");
    halting.Play();
    Step(5);
    EXPECT_EQ(notes, "a");
    EXPECT_TRUE(halting.IsAlive());
}

TEST_F(TweenTest, GoesWithItsOwnerAndIsKilledByItsTarget) {
    float value = 0;
    const Tween move = Move(ball, {1, 1}, 1).OnComplete(Note('x'));
    const Tween count = Value(ball, value, 1, 1).OnComplete(Note('x'));
    Sequence(this).Append(SlideTo(1, 0.5f).OnComplete(Note('x'))).AppendCallback(Note('a'));
    // Kill goes by target: move acts on the ball, while count only belongs to it and acts on
    // value.
    Kill(ball);
    EXPECT_TRUE(move.IsDone());
    EXPECT_FALSE(count.IsDone());
    ball->Destroy();
    // 70 frames outlast each duration above. count stops with its owner, but the sequence belongs
    // to the test and still reaches its callback.
    Step(70);
    EXPECT_LT(value, 0.1f);
    EXPECT_EQ(notes, "a");
    EXPECT_FALSE(Move(ball, {}, 1));
}

TEST_F(TweenTest, TheLaterOfTwoWins) {
    SlideTo(-10, 1);
    SlideTo(10, 1);
    Step(30);
    // If the earlier slide has already moved the ball when the later one reads its start, the
    // middle is a little under 5, so the bound is loose.
    EXPECT_GT(X(), 4);
}

TEST_F(TweenTest, BuildersPassThroughTheirMiddle) {
    // Each case starts at the origin, turned to 20, and lasts 1 s. Halfway, the short turn of -40
    // gives 0, the full turn of -560 gives -260, and the added 400 gives 220: angles are not
    // wrapped.
    const struct {
        const char* name;
        std::function<Tween()> build;
        Vec2 position;
        float rotation;
    } cases[] = {
        {"jump",
         [&] {
             // Halfway, y is half of 2 plus the whole height of 3.
             return Jump(ball, {4, 2}, 3, 1);
         },
         {2, 4},
         20},
        {"by speed",
         [&] {
             return Move(ball, {3, 4}, 5).BySpeed();
         },
         {1.5f, 2},
         20},
        {"shortest turn", [&] { return Rotate(ball, 340, 1); }, {}, 0},
        {"full turn", [&] { return LocalRotate(ball, -540, 1, Turn::Full); }, {}, -260},
        {"added turn", [&] { return RotateBy(ball, 400, 1); }, {}, 220},
        {"path, evenly",
         [&] {
             // The legs are 1, 2 and 7 long; half the time is half of the total of 10, not the
             // middle of the second leg.
             return Path(ball, {{1, 0}, {3, 0}, {10, 0}}, 1);
         },
         {5, 0},
         20},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ball->SetPosition({});
        ball->SetRotation(20);
        const Tween tween = test.build().SetEase(Ease::Linear);
        Step(30);
        EXPECT_THAT(ball->Position(), IsNear(test.position.x, test.position.y));
        EXPECT_NEAR(ball->LocalRotation(), test.rotation, 1e-3f);
        Step(30);
        EXPECT_TRUE(tween.IsDone());
    }
}

TEST_F(TweenTest, AMoveBySpeedEasesLikeAnyOtherUnlessItNamesAnEase) {
    const struct {
        const char* name;
        std::function<Tween()> build;
        Ease ease;
    } cases[] = {
        {"none named",
         [&] {
             return Move(ball, {3, 4}, 5).BySpeed();
         },
         kDefaultEase},
        {"named before",
         [&] {
             return Move(ball, {3, 4}, 5).SetEase(Ease::Linear).BySpeed();
         },
         Ease::Linear},
        {"named after",
         [&] {
             return Move(ball, {3, 4}, 5).BySpeed().SetEase(Ease::OutBack);
         },
         Ease::OutBack},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ball->SetPosition({});
        const Tween tween = test.build();
        Step(15);  // 5 units at 5 a second: a quarter of the way in time
        const float done = Eased(test.ease, 0.25f);
        EXPECT_THAT(ball->Position(), IsNear(3 * done, 4 * done));
        Step(45);
        EXPECT_TRUE(tween.IsDone());
    }
}

TEST_F(TweenTest, AMoveBySpeedWithNoWayToGoCompletes) {
    Move(ball, {}, 3).BySpeed().OnComplete(Note('c'));
    Step();
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, AShakeSwingsOnItsAxisAndComesToRest) {
    ball->SetLocalPosition({1, 2});
    Rect reach = Rect::Around({1, 2});
    Shake(ball, {0.2f, 0}, 1).OnUpdate(this, [&] { reach = reach.Including(ball->LocalPosition()); });
    Step(60);
    // The swing reaches its full 0.2 and also crosses to the other side, while the zero height
    // shows that y never moved.
    EXPECT_NEAR(reach.max.x, 1.2f, 1e-3f);
    EXPECT_LT(reach.min.x, 1);
    EXPECT_EQ(reach.Size().y, 0);
    EXPECT_EQ(ball->LocalPosition(), Vec2(1, 2));
}

TEST_F(TweenTest, KillingByIdTakesPausedOnesTooAndCompletesNone) {
    const Tween paused = SlideTo(1, 1).SetId("hint").Pause();
    SlideTo(1, 1).SetId("hint").OnComplete(Note('x'));
    LocalMoveY(ball, 1, 1).OnComplete(Note('a'));
    KillId("hint");
    KillId("");
    Step(60);
    EXPECT_FALSE(paused.IsAlive());
    // The slides were killed before their first frame, so x never changed.
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "a");
}

}  // namespace
}  // namespace Engine
