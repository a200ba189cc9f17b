/*
 * Bakes the content, then draws the one subject named on the command line into PNG files. Content
 * faults from the bake are printed but do not stop the drawing. The exit code is 1 if the bake had
 * errors, if an error was logged while drawing, or if an exception got out, and otherwise 0.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "Bake.h"
#include "Engine/Content/Content.h"
#include "Engine/Content/DataNode.h"
#include "Engine/Core/World.h"
#include "Previews.h"

extern const char* const kContentFolder;
extern const char* const kDataFolder;
extern const char* const kToolsDataFolder;

namespace {

// Scenes run the real game, which must not touch the player's own data.
class ScratchData {
public:
    // Has to run before the game first looks up its data folder. It changes the environment of
    // this process and its children only.
    ScratchData() { setenv("XDG_DATA_HOME", _folder.c_str(), true); }
    ~ScratchData() {
        // Takes the error code so that a failed removal cannot throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

private:
    // The process id keeps previews that run at the same time apart.
    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / fmt::format("vetaria-preview-{}", getpid());
};

}  // namespace

// The handler belongs to the whole function, so the locals are already destroyed, and the scratch
// folder removed, when it prints the error.
int main(int argc, char** argv) try {
    CLI::App app("Bakes what has changed, then draws a rig, an atlas, a scene or a template as the game would.");
    Preview::Options options{.output = "preview.png"};
    std::string rig, atlas, scene, prefab;
    // Starts from the default screen, which stays if --size is not given. "1280x720" is split at
    // the x.
    std::pair size(options.screen.x, options.screen.y);
    Engine::DataNode background{Engine::DataNode::Kind::Text, "--background"};

    CLI::Option_group* subject = app.add_option_group("subject");
    // Exactly one subject; none or two are refused.
    subject->require_option(1);
    subject->add_option("--rig", rig, "Its skins, and each animation at several moments");
    subject->add_option("--atlas", atlas, "Its sprites, with their sizes and pivots");
    subject->add_option("--scene", scene, "A scene by name, left to run");
    subject->add_option("--template", prefab, "A template in an empty scene, left to run");
    app.add_option("-o,--output", options.output, "The PNG; several are numbered");
    app.add_option("--skin", options.skins, "Only these skins");
    app.add_option("--animation", options.animations, "Only these animations; 'idle*' takes all that begin so");
    app.add_option("--show", options.shown, "Slots to switch on, as slot or slot=attachment");
    app.add_option("--time", options.times, "The moments to draw, in seconds");
    app.add_option("--moments", options.moments, "Moments of each animation")->check(CLI::Range(1, 30));
    app.add_option("--cell", options.cellWidth, "The width of a sheet's cells")->check(CLI::Range(50, 2000));
    app.add_option("--size", size, "The screen, as WxH")->delimiter('x');
    app.add_option("--background", background.text, "#rrggbb");
    // Leaves main at once for --help or bad arguments, before anything is baked.
    CLI11_PARSE(app, argc, argv);
    options.screen = {size.first, size.second};
    if (!background.text.empty()) options.background = background.AsColor();

    // A fault elsewhere in the content is no reason not to draw this.
    const Bake::Outcome baked = Bake::Run({kContentFolder, kDataFolder, "", kToolsDataFolder});
    for (const std::string& error : baked.errors) fmt::print(stderr, "{}\n", error);
    Engine::Content::AddRoot(kToolsDataFolder);

    // Locals go in reverse order: the world is torn down first, while the scratch folder and the
    // error capture still exist.
    const Engine::Log::Capture errors(Engine::Log::Level::Error);
    const ScratchData scratch;
    Engine::World world;
    if (!rig.empty()) Preview::ShowRig(rig, options);
    if (!atlas.empty()) Preview::ShowAtlas(atlas, options);
    if (!scene.empty()) Preview::ShowScene(scene, options);
    if (!prefab.empty()) Preview::ShowTemplate(prefab, options);
    return !baked.errors.empty() || !errors.lines.empty();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
