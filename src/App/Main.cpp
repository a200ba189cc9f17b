/*
 * Turns the command line into window options and a first scene, then hands both to RunOnDesktop.
 * Parsing comes before the world is made, so help, version and mistyped options end the program
 * early. The world, random seed, data folder, locale and settings are then set up in that order,
 * ahead of the callback that launches the scene. An exception from any of these steps is printed
 * and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "Engine/Host/Desktop.h"
#include "Engine/Host/Locale.h"
#include "Engine/Host/Version.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Settings.h"
#include "Launch.h"

using namespace Engine;

namespace {

std::string SettingsHelp() {
    std::string help = "A settings file is a JSON object with any of these:\n";
    for (const Settings::Setting& setting : Settings::All())
        help += fmt::format("  {:<28}{}\n", setting.name, Settings::Expected(setting.kind));
    return help;
}

}  // namespace

int main(int argc, char** argv) try {
    WindowOptions window{.title = "Pomuru Vetaria", .icon = "CommonScene/icon#picture"};
    // Starts with the window's defaults, which stand when --size is not given. Otherwise 1280x720
    // is split at the x into {1280, 720}, and each half is checked against the range.
    std::pair size{window.width, window.height};
    std::string scene = App::kStartScene;
    std::string settings;

    CLI::App options("Pomuru Vetaria: an animal hospital for small children.", "vetaria");
    options.set_version_flag("--version", "vetaria " + Version::Text());
    options.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    options.add_option("--size", size, "The window's size, such as 1280x720")
        ->delimiter('x')
        ->check(CLI::Range(64, 16384))
        ->option_text("WxH");
    options.add_option("--scene", scene, "Start in this scene")->option_text("NAME");
    options.add_option("--settings", settings, "A JSON file of the settings below")->option_text("FILE");
    options.footer(SettingsHelp());
    // This macro returns from main on a bad option, and also after --help or --version.
    CLI11_PARSE(options, argc, argv);
    std::tie(window.width, window.height) = size;

    World world;
    Random::Seed(std::random_device()());
    DataFolder::Use(DataFolder::OfUser());
    Locale::Use(Locale::OfUser());
    if (!settings.empty()) Settings::LoadFile(settings);
    RunOnDesktop(window, [&] { App::Launch(scene); });
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "vetaria: {}\n", error.what());
    return 1;
}
