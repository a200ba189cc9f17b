/*
 * Keeps the game's files in one folder for each world and turns plain names into paths there. The
 * folder is settled on the first call of Path, so Use has to come before it. Read and the writes
 * go through Attempt, which turns exceptions into a log line and false.
 */
#include "Engine/Storage/DataFolder.h"

#include <set>

#include "Engine/Core/World.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/TemporaryFolder.h"

namespace Engine::DataFolder {
namespace {

namespace fs = std::filesystem;

struct Location {
    fs::path path;
    std::optional<TemporaryFolder> temporary;
    std::set<std::string> failures;
};

// Runs the action on the named file's path, and logs a failure. On a full disk it comes at every write, so only once.
bool Attempt(const std::string& name, const std::function<void(const fs::path&)>& action) {
    try {
        if (!IsPlainName(name)) throw std::runtime_error("not a plain file name: " + name);
        action(Path() / name);
        return true;
    } catch (const std::exception& error) {
        // The set holds whole messages, so another file or another reason is still logged.
        if (World::Get<Location>().failures.insert(error.what()).second) Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace

fs::path OfUser() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset. The absolute path keeps its meaning if the working
    // directory changes later.
    if (data && *data) return fs::absolute(data) / "vetaria";
    const char* home = std::getenv("HOME");
    return fs::absolute(home && *home ? home : ".") / ".local/share/vetaria";
}

void Use(fs::path folder) { World::Get<Location>().path = std::move(folder); }

const fs::path& Path() {
    Location& location = World::Get<Location>();
    if (location.path.empty()) location.path = location.temporary.emplace().Path();
    return location.path;
}

bool IsPlainName(std::string_view name) {
    // As unsigned, the bytes of UTF-8 letters lie above 0x7f; as signed ones they could be
    // negative and pass for control characters.
    const auto steers = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7f; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, steers);
}

bool Exists(const std::string& name) {
    std::error_code ignored;
    return IsPlainName(name) && fs::is_regular_file(Path() / name, ignored);
}

std::optional<std::string> Read(const std::string& name) {
    std::optional<std::string> bytes;
    if (Exists(name)) Attempt(name, [&](const fs::path& file) { bytes = Files::Read(file); });
    return bytes;
}

bool Write(const std::string& name, std::string_view bytes) {
    return Attempt(name, [&](const fs::path& file) { Files::Replace(file, bytes); });
}

bool AppendLine(const std::string& name, std::string_view line, size_t maxBytes) {
    return Attempt(name, [&](const fs::path& file) {
        const std::string added = std::string(line) + '\n';
        if (added.size() > maxBytes) throw std::runtime_error("a line is too long for " + name);
        if (!Exists(name) || fs::file_size(file) + added.size() <= maxBytes) return Files::Append(file, added);
        const std::string old = Files::Read(file);
        // With a bound of 100, 96 old bytes and 10 new ones, room is 50 and the search begins at
        // byte 46. Keeping what follows the line break found there leaves whole lines, at most 49
        // bytes. Including old.size() in the minimum stops the subtraction below from wrapping
        // round.
        const size_t room = std::min({maxBytes / 2, maxBytes - added.size(), old.size()});
        const size_t cut = old.find('\n', old.size() - room);
        Files::Replace(file, cut == std::string::npos ? added : old.substr(cut + 1) + added);
    });
}

void Remove(const std::string& name) {
    std::error_code ignored;
    if (IsPlainName(name)) fs::remove(Path() / name, ignored);
}

}  // namespace Engine::DataFolder
