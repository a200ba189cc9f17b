/*
 * Reads and writes whole files as raw bytes, and hashes bytes into short names.
 */
#include "Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

namespace Bake {

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("there is no " + file.string());
    std::string bytes(fs::file_size(file), '\0');
    stream.read(bytes.data(), bytes.size());
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The thread's id keeps two writers off the same draft. It lies beside the target, so the
    // rename stays within one folder and replaces the file in a single step.
    const fs::path draft = fmt::format("{}.{}.part", file.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), bytes.size());
    // Closed before the check, because the last bytes may fail only when flushed.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

std::string Digest(std::string_view bytes) { return fmt::format("{:016x}", std::hash<std::string_view>()(bytes)); }

}  // namespace Bake
