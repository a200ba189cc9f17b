#pragma once

#include <map>

#include "Engine/Graphics/ContactSheet.h"
#include "Engine/Graphics/Offscreen.h"

namespace Playtest {

// Numbered pictures of a run in one folder, and the sheet of them.
class Shots {
public:
    // Removes the pictures of an earlier run.
    explicit Shots(std::filesystem::path folder);

    // A ring marks the finger. Of many shots with one name, the sheet takes the 1st, 2nd, 4th, 8th and so on.
    std::filesystem::path Take(const std::string& scene, const std::string& step, std::optional<Engine::Vec2> finger);
    void WriteSheet() const;

private:
    std::filesystem::path _folder;
    Engine::Offscreen _offscreen;
    Engine::ContactSheet _sheet;
    int _taken = 0;
    std::map<std::string, unsigned> _takenByName;
};

}  // namespace Playtest
