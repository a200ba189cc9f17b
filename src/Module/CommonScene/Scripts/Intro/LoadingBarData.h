/*
 * Turns the parsed loading bar data into two colours, read as whole numbers and converted to
 * floats only in ToColor.
 */
#pragma once

#include "Engine/Content/DataNode.h"

namespace Brelo::Module::CommonScene {

// Each part from 0 to 255.
struct ColorData {
    int r = 0, g = 0, b = 0, a = 0;

    static ColorData From(const Engine::DataNode& json) {
        return {json.Require("r").AsInt(), json.Require("g").AsInt(), json.Require("b").AsInt(),
                json.Require("a").AsInt()};
    }
    // Scales 0 to 255 down to 0 to 1: 255 gives 1 and 51 gives 0.2. Nothing is clamped here.
    Engine::Color ToColor() const { return Engine::Color{float(r), float(g), float(b), float(a)} * (1 / 255.0f); }
};

struct LoadingBarData {
    ColorData background, bar;

    static LoadingBarData From(const Engine::DataNode& json) {
        return {ColorData::From(json.Require("background")), ColorData::From(json.Require("bar"))};
    }
};

}  // namespace Brelo::Module::CommonScene
