/*
 * Runs particle effects in simulated time and checks when they end, what order they draw in and
 * where a tail has got to. Small effects are written inline through `System`, while the others
 * come from the game's own prefabs and the sample scene. The tests advance time by steps and then
 * read the live components, so the expected values depend on the delays and lifetimes set in the
 * data.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Module/Particle/Scripts/ParticleScaler.h"
#include "Module/Particle/Scripts/TailEffect.h"
#include "Module/Particle/Scripts/UISelectorController.h"
#include "Support/GameTest.h"

namespace Brelo::Module::Particle {
namespace {

using ParticleKit = GameTest;

// Gives one child in flow form, so callers join several with a comma inside the `children` list.
std::string System(const std::string& fields) {
    return "{ParticleSystem: {sprites: [Effects/particles#dot], burst: 1, " + fields + "}}";
}

TEST_F(ParticleKit, AnEffectLastsAsLongAsItsSlowestSystem) {
    // A system takes its delay, duration and last particle's lifetime together, divided by its
    // speed. In the first case the second system needs 0.5 + 2 + 1 = 3.5 seconds, and in the third
    // 0.1 + 0.5 = 0.6. The looping one never ends, so its 10 is the limit given to StepUntil.
    const std::pair<std::string, double> cases[] = {
        {System("lifetime: 0.5") + "," + System("duration: 2, startDelay: 0.5"), 3.5},
        {System("simulationSpeed: 2"), 1},
        {System("duration: 0.1, lifetime: 0.5"), 0.6},
        {System("lifetime: 1") + "," + System("loop: true"), 10},
    };
    for (const auto& [systems, seconds] : cases) {
        OpenObjects("- {name: effect, ParticleScaler: , children: [" + systems + "]}");
        const double start = Time::Now();
        StepUntil([] { return !GameObject::FindByName("effect"); }, 10);
        EXPECT_NEAR(Time::Now() - start, seconds, 0.04) << systems;
    }
}

TEST_F(ParticleKit, ASpawnersOrderSurvivesTheStartAndStoppedParticlesLiveOn) {
    GameObject& effect = Prefab::Load("Effects/Steam").Instantiate();
    // Set before the first step, so that starting the effect has its chance to overwrite the
    // order.
    effect.GetComponent<ParticleScaler>()->SetParticleSortingOrder(50);
    StepSeconds(1);
    ParticleSystem& steam = *effect.GetComponent<ParticleSystem>();
    EXPECT_EQ(steam.sortingOrder, 50);
    // Stop ends the emission only: particles already out are still there a step later, and the
    // system counts as playing until they have died.
    steam.Stop();
    Step();
    EXPECT_GT(steam.Count(), 0);
    StepSeconds(2);
    EXPECT_FALSE(steam.IsPlaying());
}

TEST_F(ParticleKit, ATailRestartsWhenPlayedDuringItsTravel) {
    OpenObjects("- {use: Samples/Particle/Tail, TailEffect: {isRepeat: false, startDelayTime: 1}}");
    StepSeconds(2);
    EXPECT_NEAR(Named("Trail").Position().y, 1.5, 0.02);
    // Played again halfway, the tail goes through its delay of 1 second anew. After 0.9 seconds it
    // still waits at the start, and after 3.1 it has reached the far end and stays there, as it
    // does not repeat.
    Named<TailEffect>("tail").PlayEffect();
    StepSeconds(0.9);
    EXPECT_THAT(Named("Trail").Position(), IsNear(-4, -1));
    StepSeconds(2.2);
    EXPECT_THAT(Named("Trail").Position(), IsNear(4, -1));
}

TEST_F(ParticleKit, ThePreviewPlaysEveryEffectAndNoneRemovesTheLast) {
    OpenScene("ParticleSampleScene");
    Step();
    Dropdown& effects = Named<Dropdown>("effect");
    for (int group = 1; group <= 4; ++group) {
        Named<Dropdown>("group").SetValue(group);
        // The step lets the effect list follow the chosen group before its options are counted.
        Step();
        // Option 0 stands for no effect, so the loop begins at 1; the end of the test picks 0 to
        // see the last effect removed.
        for (int effect = 1; effect < std::ssize(effects.Options()); ++effect) {
            effects.SetValue(effect);
            Tap(Named("play").Position());
            const Ref<ParticleSystem> system = GameObject::Root().GetComponentInChildren<ParticleSystem>();
            EXPECT_TRUE(system->IsPlaying()) << effects.Options()[effect];
            EXPECT_EQ(system->sortingOrder, 990) << effects.Options()[effect];
        }
    }
    effects.SetValue(0);
    Step();
    EXPECT_FALSE(GameObject::Root().GetComponentInChildren<ParticleSystem>());
}

}  // namespace
}  // namespace Brelo::Module::Particle
