#pragma once

#include "Engine/Net/Http.h"
#include "Module/Sound/Scripts/SoundSourceData.h"

namespace Brelo::Module::Sound {

// Keeps a sound table in step with an online spreadsheet, through a web script attached to that.
class GoogleSheetManager : public Component {
public:
    // A network error is logged, and gives no result.
    void Download(Callback<bool> onResult = {});
    void Upload(Callback<bool> onResult = {});
    // Links every row to its clips again.
    void FindAudioFile();
    std::vector<Asset<AudioClip>> GetClipsByName(ESoundType type, const std::string& fileName) const;

    std::string GOOGLE_SHEET_URL;
    std::string GOOGLE_SCRIPT_APP_URL;
    std::string sheetName;
    std::string category1;
    std::string category2;
    Asset<SoundSourceData> data;
    std::string BGM_PATH_ROOT = "Sound/Bgm";
    std::string NARRATION_PATH_ROOT = "Sound/Narration";
    std::string EFFECT_PATH_ROOT = "Sound/Effect";
    std::string UI_PATH_ROOT = "Sound/UI";

private:
    std::string SheetId() const;
    void Send(HttpRequest request, std::function<void(const std::string& reply)> onReply);
    bool TakeRows(const std::string& reply);
};

}  // namespace Brelo::Module::Sound
