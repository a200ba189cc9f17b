#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace Preview {

struct Options {
    std::filesystem::path output;
    std::vector<std::string> skins;
    // A name that ends in * stands for all that begin so.
    std::vector<std::string> animations;
    // "slot" or "slot=attachment".
    std::vector<std::string> shown;
    std::vector<float> times;
    int moments = 6;
    int cellWidth = 300;
    glm::ivec2 screen{1280, 720};
    Engine::Color background{0.85f, 0.93f, 0.91f};
};

// Each writes the output, or "name-1.png", "name-2.png" and so on when one picture is not enough, and prints the names.
void ShowRig(const std::string& path, const Options& options);
void ShowAtlas(const std::string& path, const Options& options);
void ShowScene(const std::string& name, const Options& options);
void ShowTemplate(const std::string& path, const Options& options);

}  // namespace Preview
