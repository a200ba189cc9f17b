/*
 * Runs one command on a sound table, then prints the rows that lack a clip. A download or upload
 * reports through a callback, so main steps the world until the network is idle and only then
 * reads the result. An exception caught by main becomes a message on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "GoogleSheetManager.h"

using namespace Brelo::Module;
using namespace Brelo::Module::Sound;

int main(int argc, char** argv) try {
    World world;
    // Created before parsing because the options write straight into its fields.
    auto& sheet = GameObject::Create("sheet").AddComponent<GoogleSheetManager>();
    std::string command;
    std::filesystem::path table;
    std::filesystem::path content = "content";

    CLI::App app("Exchanges the rows of a sound table with an online spreadsheet.", "sound_sheet");
    app.add_option("command", command, "find only lists the rows that have no clip")
        ->required()
        ->check(CLI::IsMember({"download", "upload", "find"}));
    app.add_option("table", table, "A .sounds.yaml file")->required();
    app.add_option("--document", sheet.GOOGLE_SHEET_URL, "The spreadsheet's address");
    app.add_option("--script", sheet.GOOGLE_SCRIPT_APP_URL, "The address of its web script");
    app.add_option("--sheet", sheet.sheetName, "The sheet's name");
    app.add_option("--category1", sheet.category1);
    app.add_option("--category2", sheet.category2);
    app.add_option("--content", content, "The folder that holds Sound/")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // A mistyped name must not empty the sheet.
    if (command != "download" && !exists(table)) throw std::runtime_error("there is no " + table.string());
    Content::AddRoot(content);
    sheet.data = SoundSourceData::Edit(table);

    // Find sends no request, so it starts as a success. The other two count as failed until the
    // callback says true, which also covers a network error, where no callback comes.
    bool succeeded = command == "find";
    const Callback<bool> keep{&sheet, [&](bool result) { succeeded = result; }};
    if (command == "download") sheet.Download(keep);
    if (command == "upload") sheet.Upload(keep);
    for (; Http::IsBusy(); world.Step()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!succeeded) throw std::runtime_error("the " + command + " failed; VETARIA_LOG=debug shows any reply");

    // A download has linked its rows already, but upload and find have not.
    sheet.FindAudioFile();
    for (const SoundSource& row : sheet.data->soundSourceList) {
        if (!row.localize && !row.HasClip()) fmt::print("{} has no clip {}\n", row.key, row.fileName);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "sound_sheet: {}\n", error.what());
    return 1;
}
