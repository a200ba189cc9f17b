#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Content/Fields.h"
#include "Engine/Scene/Scenes.h"

namespace Engine {

// A fresh world for each test, stepped frame by frame. An error in the log fails the test unless it is taken.
// The fixture can own callbacks: {this, [&] {...}}.
class GameTest : public testing::Test, public Tracked {
protected:
    void TearDown() override;

    // Opens a scene made of these objects, written as the list under "objects:".
    void OpenObjects(const std::string& yaml);
    void OpenScene(const std::string& name);
    // Ends the world and starts another, as closing and starting the game does.
    void Restart();
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // False when the time ran out first.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 30);
    std::vector<std::string> TakeErrors() { return std::exchange(_errors.lines, {}); }

    // The first object of that name, active or not; throws when there is none.
    static GameObject& Named(const std::string& name);
    template <class T>
    static T& Named(const std::string& name) {
        return *Named(name).GetComponent<T>();
    }

private:
    Log::Capture _errors{Log::Level::Error};
    std::unique_ptr<World> _world = std::make_unique<World>();
};

MATCHER_P2(IsNear, x, y, "") { return distance(arg, Vec2(x, y)) < 1e-3f; }

}  // namespace Engine

namespace glm {
inline void PrintTo(const vec2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
}  // namespace glm
