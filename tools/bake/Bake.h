#pragma once

#include <set>
#include <vector>

#include "Files.h"

namespace Bake {

struct Folders {
    fs::path content;
    // Belongs to the bake, which removes whatever else it finds there.
    fs::path output;
    // Empty for "vetaria-bake" in the user's cache folder.
    fs::path cache;
    // For what is under content/Docs, which only the tools read, and the pages that nothing else uses; it is not
    // installed. Empty for the output.
    fs::path tools;
};

struct Outcome {
    // Each begins with a file and line. All that is sound has been baked in spite of them.
    std::set<std::string> errors;
    int rendered = 0;
};

// Brings the game's data folder up to date with the content.
Outcome Run(const Folders& folders);

}  // namespace Bake
