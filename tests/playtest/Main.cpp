/*
 * Parses the command line, turns it into a list of Options with one entry per run, plays them and
 * prints their reports. The list comes from --in-a-row, else from --all, else from the single run
 * that the other options describe. The exit code is 0 when the runs passed, 1 when one failed and
 * 2 when an exception ended the program; parse errors leave earlier with CLI11's own code.
 */
#include <CLI/CLI.hpp>

#include "Frame/Run.h"

using namespace Playtest;

int main(int argc, char** argv) try {
    Options options;
    std::string patient;
    bool all = false;
    int inARow = 0;
    bool list = false;

    CLI::App app("Plays the game as a child would, with no window. See docs/playtest.md.", "playtest");
    // Options that others exclude or need are kept as pointers, so they have to be added before
    // those others.
    auto* one = app.add_option("--patient", patient, "Treat this patient, such as skin,persian,white");
    auto* each = app.add_flag("--all", all, "Treat each patient whose department exists")->excludes(one);
    app.add_flag("--list", list, "Only name those patients");
    app.add_flag("--stickers", options.stickers, "Place a sticker on each map")->excludes(one, each);
    app.add_option("--scene", options.scene, "Start in this scene, and end when it is left");
    app.add_flag("--onward", options.onward, "With --scene: play on, back to the board");
    app.add_option("--until", options.until, "End when this scene opens");
    app.add_option("--seconds", options.watchSeconds, "Touch nothing, and watch for this long");
    app.add_option("--seed", options.seed, "The random seed");
    // 1280x720 is split at the x, and the range check applies to each of the two numbers.
    app.add_option("--size", options.size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(64, 4096));
    auto* touch = app.add_flag("--touch", options.touch, "Fingers in place of the mouse");
    app.add_option("--language", options.language, "A locale, such as ko or zh_CN");
    app.add_option("--data", options.data, "Used as XDG_DATA_HOME, in place of a temporary folder");
    app.add_option("--settings", options.settings, "A JSON file of settings");
    app.add_option("--monkey", options.monkeySeconds, "Seconds of random gestures, in bursts along the way");
    app.add_flag("--clumsy", options.clumsy, "Let go halfway, snatch at what flies off, and poke while waiting");
    app.add_flag("--second-finger", options.secondFinger, "Another finger comes and goes")->needs(touch);
    app.add_flag("--resize", options.resize, "The screen changes its shape now and then");
    app.add_option("--roam", options.roamSeconds, "First press anything for this long, the ways out too");
    app.add_option("--idle", options.idleSeconds, "Wait this long before each step; it must not go by untouched");
    app.add_option("--back-at", options.backAt, "Press Back this long after the department opens");
    auto* shots = app.add_option("--shots", options.shots, "A folder for pictures, and sheet.png of them");
    app.add_option("--paint", options.paintEvery, "Really paint every Nth frame, for the time and memory that takes")
        ->excludes(shots);
    app.add_option("--explain", options.explainOverMs,
                   "With --paint: print what each painted frame longer than this many ms spent its time on")
        ->needs("--paint");
    app.add_option("--in-a-row", inARow, "Treat this many patients in turn without starting the game anew")
        ->excludes(one, each, shots);
    app.add_option("--trace", options.trace, "A file for the scenes and the pointer's path, to be played again");
    // The macro returns from main by itself on --help or a bad argument, so nothing below sees
    // half-read options.
    CLI11_PARSE(app, argc, argv);

    if (list) {
        for (const Patient& next : TreatablePatients()) std::cout << ToText(next) << '\n';
        return 0;
    }
    if (!patient.empty()) options.patient = ParsePatient(patient);
    std::vector<Options> runs;
    if (inARow > 0) {
        const std::vector<Patient> patients = TreatablePatients();
        if (patients.empty()) throw std::runtime_error("no patient can be treated: the game's content is missing");
        // The patients repeat when there are fewer than asked for: with 3 patients and 5 runs the
        // indices are 0, 1, 2, 0, 1. The check above also keeps the remainder from dividing by
        // zero.
        for (int i = 0; i < inARow; ++i) runs.emplace_back(options).patient = patients[i % patients.size()];
    } else if (all) {
        for (const Patient& next : TreatablePatients()) {
            runs.emplace_back(options).patient = next;
            // Shots deletes the numbered pictures in its folder when it is made, so runs that
            // shared one would wipe each other's.
            if (!options.shots.empty()) runs.back().shots /= ToText(next);
        }
    } else if (options.patient || options.stickers || options.watchSeconds || !options.scene.empty() ||
               !options.until.empty()) {
        // Options that only change how a run goes, such as --seed, don't start one alone; they end
        // in the error below.
        runs.push_back(options);
    }
    if (runs.empty()) throw std::runtime_error("nothing to play; see --help");

    bool passed = true;
    const auto print = [&](const Report& report) {
        std::cout << report.ToText() << std::endl;
        // One failure keeps this false for good, but the loop below still plays the remaining
        // runs.
        passed &= report.Passed();
    };
    if (inARow > 0) {
        std::ranges::for_each(PlayInARow(runs), print);
    } else {
        for (const Options& run : runs) print(Play(run));
    }
    return passed ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 2;
}
