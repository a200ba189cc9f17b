/*
 * Runs one bake from the command line and prints its errors; the exit code is 2 for wrong usage, 1
 * for errors and 0 otherwise.
 */
#include <fmt/core.h>

#include "Bake.h"

int main(int argc, char** argv) try {
    if (argc < 3 || argc > 5) {
        fmt::print(stderr, "usage: bake CONTENT OUTPUT [TOOLS-OUTPUT [CACHE]]\n");
        return 2;
    }
    // The tools folder comes before the cache on the command line, but after it in Folders.
    const Bake::Outcome outcome = Bake::Run({argv[1], argv[2], argc == 5 ? argv[4] : "", argc >= 4 ? argv[3] : ""});
    for (const std::string& error : outcome.errors) fmt::print(stderr, "{}\n", error);
    return !outcome.errors.empty();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
