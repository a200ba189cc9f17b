#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Engine {

// The database behind the preferences. It is open only during a call, and a write is one transaction. Another copy of
// the game may write to it between two calls.
class PreferenceFile {
public:
    using Values = std::map<std::string, std::string>;
    // A key without a value is deleted.
    using Changes = std::map<std::string, std::optional<std::string>>;

    // How long a write waits for another copy that holds the file: a moment, so that play does not halt, or as long as
    // the first read, where giving up would choose from a table that is out of date, or lose the changes for good.
    enum class Wait { Moment, Long };

    explicit PreferenceFile(std::filesystem::path path) : _path(std::move(path)) {}

    // A damaged file is set aside under another name, and reads as empty.
    Values Read();
    // The table as it stands after the changes, which the same transaction reads; nothing if they were not written.
    std::optional<Values> Write(const Changes& changes, Wait wait = Wait::Moment);
    // The same, with changes made from the table as it stands before them, in the same transaction, so that no other
    // copy writes in between. They are not made if the table cannot be had at once.
    std::optional<Values> Update(const std::function<Changes(const Values& before)>& change, Wait wait = Wait::Moment);
    // The table as it stands, or nothing if it cannot be read at once. Unlike Read, it leaves a damaged file alone.
    std::optional<Values> Reread() const;

private:
    void SetAside(const char* reason) const;

    std::filesystem::path _path;
    bool _failing = false;
};

}  // namespace Engine
