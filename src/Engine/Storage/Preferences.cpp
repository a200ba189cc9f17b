#include "Engine/Storage/Preferences.h"

#include <charconv>

#include "Engine/Core/World.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PreferenceFile.h"

namespace Engine::Preferences {
namespace {

// What this copy knows is the table as it last wrote or read it, with its own changes over it. Another copy of the game
// may have written since, so the table is taken again with each write and at each scene change and pause: a counter
// then goes on from where the other left it, and a sticker that the other granted is known to be owned.
class Store : public Tracked {
public:
    Store() : _file(DataFolder::Path() / "preferences.db") {
        values = _file.Read();
        Scenes::Loaded().Add(this, &Store::CatchUp);
        // The hierarchy listens first, so that what its pause hooks write is flushed too.
        GameObject::Root();
        World::Current().pauseChanged.Add(this, &Store::CatchUp);
    }
    ~Store() override { Flush(); }

    // Setting a value that this copy already holds is still a write, since the other copy may have changed it since;
    // the later write of a key wins. A key that this copy has not seen is left to the copy that wrote it.
    void Change(const std::string& key, std::optional<std::string> value) {
        if (value) {
            values[key] = *value;
        } else if (!values.erase(key)) {
            return;
        }
        _changes[key] = std::move(value);
    }

    // Whether it has written.
    bool Flush() {
        if (_changes.empty()) return false;
        std::optional<PreferenceFile::Values> after = _file.Write(_changes);
        if (!after) return false;
        values = std::move(*after);
        _changes.clear();
        return true;
    }

    PreferenceFile::Values values;

private:
    // Changes that cannot be written stay over what the table was.
    void CatchUp() {
        if (Flush() || !_changes.empty()) return;
        if (std::optional<PreferenceFile::Values> now = _file.Reread()) values = std::move(*now);
    }

    PreferenceFile _file;
    PreferenceFile::Changes _changes;
};

Store& TheStore() { return World::Get<Store>(); }

template <class Number>
Number GetNumber(const std::string& key, Number fallback) {
    const std::string text = GetString(key);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

bool HasKey(const std::string& key) { return TheStore().values.contains(key); }
int GetInt(const std::string& key, int fallback) { return GetNumber(key, fallback); }

float GetFloat(const std::string& key, float fallback) {
    const float value = GetNumber(key, fallback);
    return std::isfinite(value) ? value : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return HasKey(key) ? TheStore().values.at(key) : fallback;
}

void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
void SetFloat(const std::string& key, float value) { SetString(key, fmt::format("{}", value)); }
void SetString(const std::string& key, std::string value) { TheStore().Change(key, std::move(value)); }
void DeleteKey(const std::string& key) { TheStore().Change(key, std::nullopt); }

void DeleteAll() {
    for (const auto& [key, value] : PreferenceFile::Values(TheStore().values)) DeleteKey(key);
}

void Flush() { TheStore().Flush(); }

}  // namespace Engine::Preferences
