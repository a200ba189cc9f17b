/*
 * Reads and writes whole files, and turns failures into exceptions. Replace writes a draft beside
 * the file and renames it over the old one, while Append writes in place.
 */
#include "Engine/Storage/Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

enum class Mode { Replace, Append };

bool Put(const fs::path& path, std::string_view bytes, Mode mode) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::FILE* file = std::fopen(path.c_str(), mode == Mode::Append ? "ab" : "wb");
    if (!file) return false;
    // Writing no bytes makes fwrite return 0, so that case is let through apart. A draft must
    // reach the disk before it is renamed over the good file, hence the fsync.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && (mode == Mode::Append || fsync(fileno(file)) == 0);
    return std::fclose(file) == 0 && written;
}

std::runtime_error Failure(std::string_view verb, const fs::path& file) {
    return std::runtime_error(fmt::format("cannot {} {}: {}", verb, file.string(), std::strerror(errno)));
}

}  // namespace

std::string Read(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Failure("read", file);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void Replace(const fs::path& file, std::string_view bytes) {
    // A rename is atomic only within one file system, so the draft lies in the same folder. The
    // process id keeps two running copies from sharing it.
    const fs::path draft = file.parent_path() / fmt::format(".draft-{}", getpid());
    if (Put(draft, bytes, Mode::Replace) && std::rename(draft.c_str(), file.c_str()) == 0) return;
    // Made before the removal, which may overwrite errno.
    const std::runtime_error failure = Failure("write", file);
    std::remove(draft.c_str());
    throw failure;
}

void Append(const fs::path& file, std::string_view bytes) {
    if (!Put(file, bytes, Mode::Append)) throw Failure("write", file);
}

}  // namespace Engine::Files
