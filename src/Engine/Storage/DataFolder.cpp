#include "Engine/Storage/DataFolder.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Engine/Core/World.h"
#include "Engine/Storage/TemporaryFolder.h"

namespace Engine::DataFolder {
namespace {

namespace fs = std::filesystem;

struct Location {
    fs::path path;
    std::optional<TemporaryFolder> temporary;
};

enum class Mode { Replace, Append };

bool Put(const fs::path& path, std::string_view bytes, Mode mode) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::FILE* file = std::fopen(path.c_str(), mode == Mode::Append ? "ab" : "wb");
    if (!file) return false;
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && (mode == Mode::Append || fsync(fileno(file)) == 0);
    return std::fclose(file) == 0 && written;
}

bool Fail(const std::string& name, const char* reason) {
    Log::Error("cannot write {}: {}", (Path() / name).string(), reason);
    return false;
}

}  // namespace

fs::path OfUser() {
    const char* data = std::getenv("XDG_DATA_HOME");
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
    const auto steers = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7f; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, steers);
}

bool Exists(const std::string& name) {
    std::error_code ignored;
    return IsPlainName(name) && fs::is_regular_file(Path() / name, ignored);
}

std::optional<std::string> Read(const std::string& name) {
    if (!Exists(name)) return std::nullopt;
    const std::ifstream file(Path() / name, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool Write(const std::string& name, std::string_view bytes) {
    if (!IsPlainName(name)) return Fail(name, "not a plain file name");
    const fs::path draft = Path() / fmt::format(".draft-{}", getpid());
    if (Put(draft, bytes, Mode::Replace) && std::rename(draft.c_str(), (Path() / name).c_str()) == 0) return true;
    Fail(name, std::strerror(errno));
    std::remove(draft.c_str());
    return false;
}

bool AppendLine(const std::string& name, std::string_view line, size_t maxBytes) {
    if (!IsPlainName(name)) return Fail(name, "not a plain file name");
    const std::string added = std::string(line) + '\n';
    if (added.size() > maxBytes) return Fail(name, "the line is too long");
    std::error_code absent;
    const size_t size = fs::file_size(Path() / name, absent);
    if (absent || size + added.size() <= maxBytes) {
        return Put(Path() / name, added, Mode::Append) || Fail(name, std::strerror(errno));
    }
    const std::string old = Read(name).value_or("");
    const size_t room = std::min({maxBytes / 2, maxBytes - added.size(), old.size()});
    const size_t cut = old.find('\n', old.size() - room);
    return Write(name, cut == std::string::npos ? added : old.substr(cut + 1) + added);
}

void Remove(const std::string& name) {
    std::error_code ignored;
    if (IsPlainName(name)) fs::remove(Path() / name, ignored);
}

}  // namespace Engine::DataFolder
