#include "Engine/Storage/Preferences.h"

#include <charconv>

#include "Engine/Core/World.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PreferenceFile.h"

namespace Engine::Preferences {
namespace {

class Store : public Tracked {
public:
    Store() : _file(DataFolder::Path() / "preferences.db") {
        values = _file.Read();
        Scenes::Loaded().Add(this, &Store::Flush);
        // The hierarchy listens first, so that what its pause hooks write is flushed too.
        GameObject::Root();
        World::Current().pauseChanged.Add(this, &Store::Flush);
    }
    ~Store() override { Flush(); }

    void Change(const std::string& key, std::optional<std::string> value) {
        const auto old = values.find(key);
        if (old == values.end() ? !value : value == old->second) return;
        if (value) {
            values[key] = *value;
        } else {
            values.erase(old);
        }
        _changes[key] = std::move(value);
    }

    void Flush() {
        if (!_changes.empty() && _file.Write(_changes)) _changes.clear();
    }

    PreferenceFile::Values values;

private:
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
