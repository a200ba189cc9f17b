/*
 * Sends the sound rows to a web script, or replaces the local table with the rows that come back.
 * Both directions pass through one sender, which puts the sheet's names in the query and hands on
 * the body only when the request succeeded. A downloaded reply is parsed, renumbered, linked to
 * its clips and saved, in that order, before the caller hears the result.
 */
#include "GoogleSheetManager.h"

#include "Module/Sound/Scripts/Util.h"

namespace Brelo::Module::Sound {
namespace {

constexpr float kTimeoutSeconds = 60;

// Looks at the outer braces alone, so an empty reply or an HTML page fails here, while the real
// parsing is left to TakeRows.
bool IsValidJson(const std::string& reply) { return reply.starts_with('{') && reply.ends_with('}'); }

}  // namespace

void GoogleSheetManager::Download(Callback<bool> onResult) {
    Log::Debug("<color=blue>Downloading..</color> : {}", sheetName);
    Send({}, [this, onResult](const std::string& reply) {
        const bool result = IsValidJson(reply) && TakeRows(reply);
        Log::Debug("download result : {0}", result);
        onResult(result);
    });
}

bool GoogleSheetManager::TakeRows(const std::string& reply) {
    const std::optional<SoundSheet> sheet = SoundSheet::FromJson(reply);
    if (!sheet) return false;
    // Clearing waits until the reply has parsed, so an unreadable one leaves the old rows in
    // place.
    data->Clear();
    for (const SoundSheetRow& cells : sheet->datas) {
        std::optional<SoundSource> row = cells.ToSoundSource();
        if (!row) continue;
        // The index counts the rows kept, not those received: if the second of three is skipped,
        // the third gets 1.
        row->idx = static_cast<int>(data->soundSourceList.size());
        data->Add(std::move(*row));
    }
    FindAudioFile();
    data->Save();
    return true;
}

void GoogleSheetManager::Upload(Callback<bool> onResult) {
    data->soundSourceList.sort([](const SoundSource& a, const SoundSource& b) { return a.idx < b.idx; });
    Log::Debug("<color=blue>Uploading..</color> : {}", sheetName);
    const std::string json = data->ToSoundSheet().ToJson();
    Log::Debug("{}", json);
    Send({.method = HttpMethod::Post, .body = json, .contentType = "application/json"},
         [onResult](const std::string& reply) {
             Log::Debug("upload result : {0}", IsValidJson(reply));
             onResult(IsValidJson(reply));
         });
}

void GoogleSheetManager::Send(HttpRequest request, std::function<void(const std::string&)> onReply) {
    const Form query{
        {"sheetName", sheetName}, {"category1", category1}, {"category2", category2}, {"sheetId", SheetId()}};
    // The names travel in the URL for a POST too, which leaves the body to the JSON.
    request.url = GOOGLE_SCRIPT_APP_URL + "?" + Url::Encode(query);
    request.timeoutSeconds = kTimeoutSeconds;
    Http::Send(request, {this, [this, onReply](const HttpResponse& response) {
                             if (!response.Succeeded()) return Log::Error("{}", response.error);
                             Log::Debug("<color=green>Response</color> : {}\n{}", sheetName, response.body);
                             onReply(response.body);
                         }});
}

std::string GoogleSheetManager::SheetId() const {
    constexpr std::string_view kPrefixEnd = "/spreadsheets/d/";
    const size_t prefix = GOOGLE_SHEET_URL.find(kPrefixEnd);
    if (prefix == std::string::npos) throw std::runtime_error("not a spreadsheet's address: " + GOOGLE_SHEET_URL);
    const std::string rest = GOOGLE_SHEET_URL.substr(prefix + kPrefixEnd.size());
    // An address that ends in /spreadsheets/d/abc/edit gives abc. With no later slash, find
    // returns npos and substr keeps the whole rest.
    return rest.substr(0, rest.find('/'));
}

void GoogleSheetManager::FindAudioFile() {
    for (SoundSource& row : data->soundSourceList) row.clips = GetClipsByName(row.type, row.fileName);
}

std::vector<Asset<AudioClip>> GoogleSheetManager::GetClipsByName(ESoundType type, const std::string& fileName) const {
    // The order must match the values of ESoundType, which index this array from 0 to 3, so a new
    // type needs its folder here.
    std::string folder =
        std::array{BGM_PATH_ROOT, NARRATION_PATH_ROOT, EFFECT_PATH_ROOT, UI_PATH_ROOT}[static_cast<int>(type)];
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return Util::FindClips(fileName, [&](const std::string& name) { return AudioClip::Find(folder + name); });
}

}  // namespace Brelo::Module::Sound
