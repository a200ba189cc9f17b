#include "Engine/Storage/Preferences.h"

#include <charconv>
#include <set>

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
        _table = _file.Read();
        values = _table;
        Scenes::Loaded().Add(this, &Store::OnSceneLoaded);
        // The hierarchy listens first, so that what its pause hooks write is flushed too.
        GameObject::Root();
        World::Current().pauseChanged.Add(this, &Store::CatchUp);
    }
    // Nothing comes after the last flush to write what it could not.
    ~Store() override { Flush(PreferenceFile::Wait::Long); }

    // Setting a value that this copy already holds is still a write, since the other copy may have changed it since;
    // the later write of a key wins. So is deleting a key that this copy has not seen. But a key that the other copy
    // deleted is not written again until the next scene: what this one shows of it is out of date.
    void Change(const std::string& key, std::optional<std::string> value) {
        if (value) {
            values[key] = *value;
            if (!_atomic && _deletedElsewhere.contains(key)) return;
            _deletedElsewhere.erase(key);
        } else if (!values.erase(key) && _atomic) {
            return;
        }
        _changes[key] = std::move(value);
    }

    // Whether it has written. Within Atomically it leaves the writing to the end.
    bool Flush(PreferenceFile::Wait wait = PreferenceFile::Wait::Moment) {
        return !_atomic && !_changes.empty() && Write({}, wait);
    }

    void Atomically(const std::function<void()>& body) {
        if (_atomic) return body();
        bool ran = false;
        // Chosen from what this copy last saw, the other copy's choice of a moment ago could be made again.
        Write(
            [&] {
                ran = _atomic = true;
                const Finally done([this] { _atomic = false; });
                body();
            },
            PreferenceFile::Wait::Long);
        if (!ran) body();
    }

    PreferenceFile::Values values;

private:
    struct Finally {
        ~Finally() { then(); }
        std::function<void()> then;
    };

    // Writes the changes, with those that `more` makes from the table as it stands, in one transaction.
    bool Write(const std::function<void()>& more, PreferenceFile::Wait wait) {
        std::optional<PreferenceFile::Values> after = _file.Update(
            [&](const PreferenceFile::Values& before) {
                Take(before);
                if (more) more();
                return _changes;
            },
            wait);
        if (!after) return false;
        _changes.clear();
        _table = std::move(*after);
        values = _table;
        return true;
    }

    // A key that this copy held and another deleted stays deleted: a change of it made here was made without knowing.
    void Take(PreferenceFile::Values table) {
        for (const auto& [key, value] : _table) {
            const auto change = _changes.find(key);
            if (table.contains(key) || (change != _changes.end() && !change->second)) continue;
            _deletedElsewhere.insert(key);
            if (change != _changes.end()) _changes.erase(change);
        }
        _table = std::move(table);
        values = _table;
        for (const auto& [key, value] : _changes) value ? void(values[key] = *value) : void(values.erase(key));
    }

    // Changes that cannot be written stay over what the table was.
    void CatchUp() {
        if (Flush() || !_changes.empty()) return;
        if (std::optional<PreferenceFile::Values> now = _file.Reread()) Take(std::move(*now));
    }

    // The new scene was made from what this copy knew; what it learns now may be news to the scene.
    void OnSceneLoaded() {
        _deletedElsewhere.clear();
        CatchUp();
    }

    PreferenceFile _file;
    PreferenceFile::Values _table;
    PreferenceFile::Changes _changes;
    std::set<std::string> _deletedElsewhere;
    bool _atomic = false;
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
    Atomically([] {
        for (const auto& [key, value] : PreferenceFile::Values(TheStore().values)) DeleteKey(key);
    });
}

void Flush() { TheStore().Flush(); }
void Atomically(const std::function<void()>& body) { TheStore().Atomically(body); }

}  // namespace Engine::Preferences
