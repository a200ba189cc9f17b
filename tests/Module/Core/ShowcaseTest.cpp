/*
 * Runs the Showcase scene from a tap on its button to the hearts that follow, and uses the centre
 * of their bounds as a fingerprint of the whole run.
 */
#include "Engine/Core/Random.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Support/GameTest.h"

namespace Engine {
namespace {

class Showcase : public GameTest {
protected:
    // Where the hearts have got to soon after a tap.
    Vec2 TapTheButton() {
        // Three seconds let the hearts of an earlier tap die out, so the count starts from zero on
        // repeated calls.
        StepSeconds(3);
        const ParticleSystem& hearts = Named<ParticleSystem>("hearts");
        EXPECT_EQ(hearts.Count(), 0);
        Tap(Named("button").Position());
        StepSeconds(0.5);
        EXPECT_GT(hearts.Count(), 0);
        return hearts.Bounds().Center();
    }
};

TEST_F(Showcase, ItsButtonPlaysTheHeartsEveryTime) {
    OpenScene("Showcase");
    TapTheButton();
    useFinger = true;
    TapTheButton();
}

TEST_F(Showcase, TheSameSeedAndInputGiveTheSameGame) {
    const auto play = [this](std::uint32_t seed) {
        Restart();
        Random::Seed(seed);
        OpenScene("Showcase");
        return TapTheButton();
    };
    const Vec2 first = play(1);
    // A different seed must change the result, or the equality below would prove nothing about
    // seeding.
    EXPECT_NE(play(2), first);
    EXPECT_EQ(play(1), first);
}

}  // namespace
}  // namespace Engine
