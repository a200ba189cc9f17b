#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Host/Locale.h"
#include "Engine/Ui/Text.h"
#include "Module/Localize/Scripts/AssetBundleDownloader.h"

namespace Brelo::Module::Localize {

// The texts, fonts, pictures and clips of the player's language.
class LocalizeResourceManager : public Core::PersistentSingleton<LocalizeResourceManager> {
public:
    using LoadResult = Callback<bool, const bundleRequestError&>;

    static constexpr const char* ASSET_BUNDLE_KEY = "asset_bundle_key";
    static constexpr const char* DEFAULT_LANGAUGE = "english";
    static constexpr const char* TEXT_TABLE = "pomuru_text";

    void OnCreate() override;

    void LoadBundleProcess(Callback<float> onProgress, LoadResult onResult);
    // For a start that skips the splash scene: the installed pack and its texts at once, with nothing stored.
    void LoadInstalledPack();
    bool LoadStreamingAssetDefault();
    bool HasAssetBundle() const { return _assetBundle != nullptr; }
    void LoadTextDataFromBundle(const std::string& name);

    // Empty for a key that the table lacks. Texts with {0} in them suit fmt::format(fmt::runtime(text), ...).
    std::string GetStringByKey(const std::string& key) const;
    std::string GetDefaultStringByKey(const std::string& key) const;
    Asset<Sprite> GetSpriteByName(const std::string& name) const;
    Asset<Texture> GetTextureByName(const std::string& name) const { return GetTextureFromAssetBundle(name); }
    Asset<Texture> GetTextureFromAssetBundle(const std::string& name) const;
    Asset<AudioClip> GetAudioClipByName(const std::string& name) const;
    std::optional<std::string> GetTextAssetByName(const std::string& name) const;

    bool GetTextFontChange() const;
    // The replacement for the font of that name; null to keep it.
    Asset<Font> SetTextFont(const std::string& fontName);
    // The two above, applied to a text.
    void FitFont(Text& text);

    static std::string GetAssetBundleNameByLanguage(SystemLanguage language);
    Asset<AssetBundle> GetStreamingAssetBundle(const std::string& name);
    std::string GetPrevBundleName() const;
    void SaveBundleName(const std::string& name);
    AssetBundleDownloader& BundleDownloader();

    // Whoever formats one of the unshaped texts then passes it through ShapeArabic.
    bool isUseArabic = false;

private:
    void Download(const std::string& name, Callback<float> onProgress, LoadResult onResult);
    void UsePack(Asset<AssetBundle> pack);

    Ref<AssetBundleDownloader> _assetBundleDownloader;
    Asset<AssetBundle> _assetBundle;
    std::map<std::string, std::string> _stringDataDict;
    bool _init = false;
    Asset<Font> _fontNotoSansBold;
    Asset<Font> _fontNotoSansRegular;
};

}  // namespace Brelo::Module::Localize
