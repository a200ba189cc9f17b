/*
 * Runs a World frame by frame for a test, opening scenes from text or content and finding objects
 * by name. Waiting is done by stepping, so game time passes without real time, except in
 * StepUntilAnswered.
 */
#include "Support/GameTest.h"

#include <thread>

#include "Engine/Net/Http.h"
#include "Engine/Storage/DataFolder.h"

namespace Engine {
namespace {

GameObject* FindBelow(GameObject& object, const std::string& name) {
    for (const auto& child : object.Children()) {
        // Depth first: a child and all below it come before its next sibling.
        if (GameObject* found = child->name == name ? child.get() : FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void GameTest::TearDown() {
    // The world ends first, so that errors logged while it closes count too.
    _world.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void GameTest::OpenObjects(const std::string& yaml) {
    Scenes::Open("test", DataNode::Parse("objects:\n" + yaml, "test"));
}
void GameTest::OpenScene(const std::string& name) { Scenes::Open(name, Content::ReadScene(name)); }

void GameTest::Restart() {
    _world.reset();
    _world = std::make_unique<World>();
    DataFolder::Use(_dataFolder.Path());
}

void GameTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) _world->Step();
}

void GameTest::StepSeconds(double seconds) { Step(std::lround(seconds / World::kStepSeconds)); }

bool GameTest::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is checked before the first step, and unscaled time lets the limit run out
    // even when game time is paused.
    for (const double end = Time::UnscaledNow() + maxSeconds; !condition(); Step()) {
        if (Time::UnscaledNow() >= end) return false;
    }
    return true;
}

void GameTest::StepUntilAnswered() {
    // Has no time limit of its own.
    for (Step(); Http::IsBusy(); Step()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

GameObject& GameTest::Named(const std::string& name) {
    GameObject* object = FindBelow(GameObject::Root(), name);
    if (!object) throw std::runtime_error("there is no object " + name);
    return *object;
}

}  // namespace Engine
