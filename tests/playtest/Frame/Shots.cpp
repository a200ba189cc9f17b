/*
 * Saves each captured frame as a numbered PNG and adds some of them to a contact sheet in memory.
 * The sheet reaches the disk only through WriteSheet, so that call has to come after the last
 * Take.
 */
#include "Frame/Shots.h"

#include <fnmatch.h>

namespace Playtest {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

void MarkFinger(Image& picture, Vec2 finger) {
    const int radius = picture.height / 36;
    const PixelRect around{int(finger.x) - radius, int(finger.y) - radius, 2 * radius + 1, 2 * radius + 1};
    const PixelRect block = around.Within(picture.Area());
    for (int y = block.y; y < block.y + block.height; ++y) {
        for (int x = block.x; x < block.x + block.width; ++x) {
            // At a picture height of 720 the radius is 20, so the ring colours pixels between 15
            // and 20 away from the finger.
            const float out = distance(Vec2(x, y), finger) / radius;
            if (out > 0.75f && out < 1) picture.At(x, y) = {255, 0, 110, 255};
        }
    }
}

}  // namespace

Shots::Shots(fs::path folder) : _folder(std::move(folder)) {
    fs::create_directories(_folder);
    for (const fs::path& file : fs::directory_iterator(_folder)) {
        // The pattern spares sheet.png and other files that don't start with four digits and a
        // dash.
        if (fnmatch("[0-9][0-9][0-9][0-9]-*.png", file.filename().c_str(), 0) == 0) fs::remove(file);
    }
}

fs::path Shots::Take(const std::string& scene, const std::string& step, std::optional<Vec2> finger) {
    Image picture = _offscreen.Capture();
    if (finger) MarkFinger(picture, *finger);
    std::string name = fmt::format("{:04}-{}-{}.png", ++_taken, scene, step);
    // A slash left in the name would point into a subfolder.
    std::ranges::replace_if(
        name, [](char c) { return c == ' ' || c == '/'; }, '-');
    picture.SavePng(_folder / name);
    if (std::has_single_bit(++_takenByName[scene + step])) {
        _sheet.Add(picture, fmt::format("{} {} {}", _taken, scene, step));
    }
    return _folder / name;
}

void Shots::WriteSheet() const {
    if (!_sheet.IsEmpty()) _sheet.Compose().SavePng(_folder / "sheet.png");
}

}  // namespace Playtest
