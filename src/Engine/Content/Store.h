#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Engine {

// Many small files kept as one, so that each does not take a whole block of the disk: an index of names, then the
// files one after another, each deflated where that makes it much smaller. Written whole by the bake, read in place.
class Store {
public:
    static constexpr const char* kFileName = "files.store";

    struct Entry {
        std::uint64_t at = 0;
        std::uint32_t storedSize = 0;
        // Equal to the stored size when the file is kept as it is.
        std::uint32_t size = 0;
    };

    // The bytes of a store holding these files, by name.
    static std::string Pack(const std::map<std::string, std::string>& files);

    // Throws when the file cannot be read or is no store.
    explicit Store(const std::filesystem::path& file);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    const std::map<std::string, Entry>& Entries() const { return _entries; }
    bool HasFile(const std::string& name) const { return _entries.contains(name); }
    // True when some file lies under that folder.
    bool HasFolder(const std::string& folder) const;
    // The sizes of the files under that folder, as they are once read.
    std::uint64_t FolderSize(const std::string& folder) const;
    // Empty when there is no such file; throws when it cannot be read.
    std::optional<std::string> Read(const std::string& name) const;

private:
    std::filesystem::path _file;
    int _descriptor = -1;
    std::map<std::string, Entry> _entries;
};

}  // namespace Engine
