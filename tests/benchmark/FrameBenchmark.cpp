/*
 * Measures the time of one world step and the building of its draw list, in a scene crowded with
 * rigs, sprites, particles and tweens. The scene is set up and run in before the timed loop, so
 * loading and the first build do not count. Draw calls and live particles are reported beside the
 * time, to show how much work it stands for.
 */
#include <benchmark/benchmark.h>

#include "Engine/Graphics/Frame.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
namespace {

// Must not exceed the 500 stars of the scene, as each tween takes the star at its own index.
constexpr int kTweens = 300;

constexpr const char* kScene = R"(
objects:
  - {name: camera, Camera: }
  - name: rigs
    children:
      - repeat: 20
        name: cat
        scale: 0.5
        SkeletonAnimation: {rig: Design/spine_export/common04_cure/cure_shorthair_SkeletonData, skin: shorthair_mix,
                            animation: calm, sortingOrder: $i}
  - name: sprites
    children:
      - {repeat: 500, name: star, scale: 0.3, SpriteRenderer: {sprite: "Samples/Engine/showcase#star", sortingOrder: $i}}
  - name: emitters
    children:
      - repeat: 10
        name: sparkles
        ParticleSystem: {sprites: ["Effects/particles#sparkle"], loop: true, rate: 400, maxParticles: 100, lifetime: [1, 2],
                         speed: [0.2, 0.8], spin: [-90, 90], size: 0.4, sortingOrder: 900}
)";

// Everything stays in view, so that nothing is culled.
void Scatter(const GameObject& group) {
    for (const auto& child : group.Children()) child->SetPosition({Random::Float(-5, 5), Random::Float(-2.5f, 1.5f)});
}

// One step and its batches, which is all of a frame before GL. The budget is 1 ms.
void BusyFrame(benchmark::State& state) {
    World world;
    // Comes before the scene and the scattering, so that each run draws the same positions and
    // durations.
    Random::Seed(1);
    Scenes::Open("busy", DataNode::Parse(kScene, __FILE__));
    for (const char* group : {"rigs", "sprites", "emitters"}) Scatter(*GameObject::FindByName(group));
    for (int i = 0; i < kTweens; ++i) {
        GameObject& star = GameObject::FindByName("sprites")->Child(i);
        // Each star swings between its place and the mirrored one without end, so the tweens are
        // still at work however many iterations are run.
        Tweens::Move(star, -star.Position(), Random::Float(1, 3)).SetLoops(kEndless, LoopType::Yoyo);
    }
    // Gives the emitters time to fill up: at a rate of 400, a limit of 100 is reached after a
    // quarter of a second.
    for (int i = 0; i < 120; ++i) world.Step();

    Frame frame;
    FrameFigures figures = frame.Build();
    for ([[maybe_unused]] auto iteration : state) {
        world.Step();
        figures = frame.Build();
    }
    state.counters["draw_calls"] = figures.drawCalls;
    for (const auto& emitter : GameObject::Root().GetComponentsInChildren<ParticleSystem>()) {
        // Adds up over the ten emitters, so it can reach 1000.
        state.counters["particles"] += emitter->Count();
    }
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
