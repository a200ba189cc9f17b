#pragma once

#include <string>

#include "Engine/Content/Content.h"

namespace Engine {

// A row of Fonts/fonts.yaml. Letters that its families lack come from the system's other fonts.
struct Font {
    // The empty name stands for the first row.
    static Asset<Font> Load(const std::string& name);

    std::string name;
    // Names parted by commas.
    std::string families;
    int weight = 400;
    // Widens every stroke by this share of the font size.
    float thicken = 0;
};

}  // namespace Engine
