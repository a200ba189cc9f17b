/*
 * Turns a JSON object into the world's table of settings, checking each name against kAll and each
 * value against that setting's kind. Load fills a table of its own and moves it into the World
 * only at the end, so an error thrown midway leaves the earlier settings as they were. A single
 * text is kept as a list of one, which lets Text and List read the same table.
 */
#include "Engine/Storage/Settings.h"

#include "Engine/Core/World.h"
#include "Engine/Net/Url.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Json.h"

namespace Engine::Settings {
namespace {

constexpr Setting kAll[] = {
    {"service_host", Kind::Host},       {"debug_service_host", Kind::Host},
    {"probe_sites", Kind::Addresses},   {"package_name", Kind::Text},
    {"store_page", Kind::Address},      {"company_page", Kind::Address},
    {"ad_app_id", Kind::Text},          {"ad_banner_id", Kind::Text},
    {"ad_interstitial_id", Kind::Text}, {"particle_notes_url", Kind::Address},
};

// World::Get is asked by type, so the map gets a type of its own.
struct Values : std::map<std::string, std::vector<std::string>> {};

bool IsHost(std::string_view host) {
    return !host.empty() && host.find_first_of("/?#@ \t\r\n") == std::string_view::npos;
}

// The value as a person would name it in "must be ..., not ...".
std::string Described(const Json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "a list";
    // As written in JSON, so that the line stays one line.
    return (value.is_number() ? "the number " : "") + ToText(value);
}

bool Fits(const Json& value, Kind kind) {
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    // Kind::Addresses comes out false here; Read tests the items of a list one by one as
    // Kind::Address.
    return kind == Kind::Host ? IsHost(text) : kind == Kind::Address ? Url::IsWeb(text) : kind == Kind::Text;
}

std::string Fault(const Json& value, Kind kind) { return "must be " + Expected(kind) + ", not " + Described(value); }

// Fills in the texts of a value that will do; otherwise it says what is wrong.
std::string Read(const Json& value, Kind kind, std::vector<std::string>& texts) {
    if (kind != Kind::Addresses) {
        if (!Fits(value, kind)) return Fault(value, kind);
        texts = {value.get<std::string>()};
        return "";
    }
    // An empty list passes and leaves texts empty, which Text later answers with the fallback.
    if (!value.is_array()) return Fault(value, kind);
    for (size_t item = 0; item < value.size(); ++item) {
        // Items are counted from 1 in the message. Texts of the items before the bad one stay in
        // the list, but Load throws on the fault and drops the whole table.
        if (!Fits(value[item], Kind::Address))
            return fmt::format("item {} {}", item + 1, Fault(value[item], Kind::Address));
        texts.push_back(value[item].get<std::string>());
    }
    return "";
}

std::string Names() {
    std::string names;
    for (const Setting& setting : kAll) names += (names.empty() ? "" : ", ") + std::string(setting.name);
    return names;
}

}  // namespace

std::span<const Setting> All() { return kAll; }

std::string Expected(Kind kind) {
    switch (kind) {
        case Kind::Host: return "a host, as host or host:port";
        case Kind::Address: return "an http or https address";
        case Kind::Addresses: return "a list of http or https addresses";
        default: return "a text";
    }
}

void LoadFile(const std::filesystem::path& file) { Load(Files::Read(file), file.string()); }

void Load(std::string_view json, const std::string& source) {
    const std::optional<Json> object = ParseJson(json);
    // Text that does not parse and JSON that is not an object, such as a list, end in the same
    // message.
    if (!object || !object->is_object()) throw std::runtime_error(source + ": must be a JSON object of settings");
    Values values;
    for (const auto& [name, value] : object->items()) {
        const Setting* setting = std::ranges::find(kAll, name, &Setting::name);
        if (setting == std::end(kAll)) {
            throw std::runtime_error(
                fmt::format("{}: {}: there is no such setting; there are {}", source, name, Names()));
        }
        // values[name] makes the entry that Read then fills. An empty answer from Read means that
        // the value fits.
        if (const std::string fault = Read(value, setting->kind, values[name]); !fault.empty())
            throw std::runtime_error(fmt::format("{}: {}: {}", source, name, fault));
    }
    World::Get<Values>() = std::move(values);
}

std::string Text(const std::string& name, const std::string& fallback) {
    // A setting that is present but empty is a list of one empty text, so it is returned as it is
    // and the fallback is not used.
    const std::vector<std::string> texts = List(name);
    return texts.empty() ? fallback : texts.front();
}

// The lookup adds an empty list for a name that was not set, so reading can change the table, and
// an absent name gives an empty list, not an error.
std::vector<std::string> List(const std::string& name) { return World::Get<Values>()[name]; }

}  // namespace Engine::Settings
