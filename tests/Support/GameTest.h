#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Content/Fields.h"
#include "Engine/Input/ScriptedPointer.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/TemporaryFolder.h"

namespace Engine {

// A fresh world for each test, stepped frame by frame. An error in the log fails the test unless it is taken.
// The fixture can own callbacks: {this, [&] {...}}. Its data folder is temporary, and lasts through Restart.
class GameTest : public testing::Test, public Tracked {
protected:
    GameTest() { Restart(); }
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
    // Steps in real time until every HTTP request has its answer.
    void StepUntilAnswered();
    std::vector<std::string> TakeErrors() { return std::exchange(_errors.lines, {}); }

    // The player. Points are in the world, seen by the main camera (screen pixels when there is none). Each of these
    // steps the frames in which the game sees it.
    void Press(Vec2 point);
    void DragTo(Vec2 point, int frames = 10);
    void Release();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void PressKey(Key key);
    bool useFinger = false;

    // The first object of that name, active or not; throws when there is none.
    static GameObject& Named(const std::string& name);
    template <class T>
    static T& Named(const std::string& name) {
        return *Named(name).GetComponent<T>();
    }

private:
    Log::Capture _errors{Log::Level::Error};
    TemporaryFolder _dataFolder;
    std::unique_ptr<World> _world;
    ScriptedPointer _pointer;
};

MATCHER_P2(IsNear, x, y, "") { return distance(arg, Vec2(x, y)) < 1e-3f; }

}  // namespace Engine

namespace glm {
inline void PrintTo(const vec2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
}  // namespace glm
