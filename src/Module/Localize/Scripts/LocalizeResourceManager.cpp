/*
 * Chooses the pack for the device's language, obtains it and serves its contents.
 * LoadBundleProcess, LoadInstalledPack or LoadStreamingAssetDefault sets _assetBundle, on which
 * pictures, clips and tables depend. LoadTextDataFromBundle then fills _stringDataDict, from which
 * GetStringByKey answers. GetDefaultStringByKey needs no pack, as it reads the built-in table.
 * Fonts are chosen from the device's language, not from the pack that was actually loaded.
 */
#include "Module/Localize/Scripts/LocalizeResourceManager.h"

#include "Engine/Content/Fields.h"
#include "Engine/Host/Version.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Text/Arabic.h"
#include "Module/Localize/Scripts/DefaultText.h"
#include "Module/Localize/Scripts/XmlManager.h"

namespace Brelo::Module::Localize {
namespace {

// Their callers format them first and shape the whole.
constexpr std::string_view kUnshapedKeys[] = {"maintenance", "parents_gate", "yellow", "blue", "green"};

// Line breaks come first, because shaping marks each line.
std::string Finished(std::string text, bool shape) {
    // Each backslash and n, two characters in the table, become one real line break.
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return shape ? ShapeArabic(text) : text;
}

}  // namespace

REGISTER_COMPONENT(LocalizeResourceManager);

void LocalizeResourceManager::OnCreate() {
    Object().KeepAcrossScenes();
    // A downloader that the object already has is kept; otherwise one is added, which
    // BundleDownloader relies on.
    if (!GetComponent<AssetBundleDownloader>()) Object().AddComponent<AssetBundleDownloader>();
}

AssetBundleDownloader& LocalizeResourceManager::BundleDownloader() {
    // Looked up on first use and remembered.
    if (!_assetBundleDownloader) _assetBundleDownloader = GetComponent<AssetBundleDownloader>();
    return *_assetBundleDownloader;
}

std::string LocalizeResourceManager::GetAssetBundleNameByLanguage(SystemLanguage language) {
    using enum SystemLanguage;
    constexpr SystemLanguage kOwnPack[] = {Arabic,   Chinese, French,     German,  Indonesian,
                                           Japanese, Korean,  Portuguese, Spanish, Vietnamese};
    // Simplified Chinese shares the Chinese pack. A language outside the list gets "english", and
    // so does English itself.
    if (language == ChineseSimplified) language = Chinese;
    return std::ranges::count(kOwnPack, language) > 0 ? LowerName(language) : DEFAULT_LANGAUGE;
}

void LocalizeResourceManager::LoadBundleProcess(Callback<float> onProgress, LoadResult onResult) {
    const std::string name = GetAssetBundleNameByLanguage(Locale::Language());
    Log::Debug("#: Device Language : <b>{0}</b> => Download Bundle : <b>{1}</b>", EnumName(Locale::Language()), name);
    Log::Debug("#: isDebugBuild : <b>{0}</b>", Version::IsDebugBuild());
    // A debug build takes the pack from the game's data and reports before this method returns,
    // without calling onProgress.
    if (Version::IsDebugBuild()) {
        _assetBundle = GetStreamingAssetBundle(name);
        isUseArabic = name == "arabic";
        return onResult(HasAssetBundle(), bundleRequestError());
    }

    Log::Debug("Load Assetbundle Android");
    const std::string previous = GetPrevBundleName();
    // Removal is needed only for a different pack that is still there. If "french" is stored and
    // "german" is wanted, French is removed before German is fetched; if "german" is stored, the
    // download starts directly.
    if (previous.empty() || previous == name || !BundleDownloader().IsDownloaded(previous)) {
        return Download(name, onProgress, onResult);
    }
    // Everything is captured by value, because the answer may come after this method has returned.
    const auto onRemoved = [=, this](bool removed) {
        // The stored name changes only if the removal worked, but the download goes ahead either
        // way.
        if (removed) SaveBundleName(name);
        Download(name, onProgress, onResult);
    };
    BundleDownloader().RemoveAssetBundle(previous, {this, onRemoved});
}

void LocalizeResourceManager::Download(const std::string& name, Callback<float> onProgress, LoadResult onResult) {
    const auto onDownloaded = [=, this](Asset<AssetBundle> pack, const bundleRequestError& error) {
        if (pack) {
            UsePack(std::move(pack));
        } else {
            // Without the wanted pack the game falls back to the installed English one.
            LoadStreamingAssetDefault();
        }
        // The flag tells whether some pack is in use, not whether the download worked: after a
        // network error with English installed it is true, and the error is passed along.
        onResult(HasAssetBundle(), error);
    };
    BundleDownloader().LoadAssetBundle(name, onProgress, {this, onDownloaded});
}

void LocalizeResourceManager::UsePack(Asset<AssetBundle> pack) {
    _assetBundle = std::move(pack);
    // A null pack also clears the flag.
    isUseArabic = _assetBundle && _assetBundle->Name() == "arabic";
}

void LocalizeResourceManager::LoadInstalledPack() {
    // Opens the pack directly, because GetStreamingAssetBundle would store its name.
    UsePack(AssetBundle::Open(GetAssetBundleNameByLanguage(Locale::Language())));
    LoadTextDataFromBundle(TEXT_TABLE);
    // The scene may still load a pack in the ordinary way, and ask for a table of its own.
    _init = false;
}

bool LocalizeResourceManager::LoadStreamingAssetDefault() {
    _assetBundle = GetStreamingAssetBundle(DEFAULT_LANGAUGE);
    return HasAssetBundle();
}

Asset<AssetBundle> LocalizeResourceManager::GetStreamingAssetBundle(const std::string& name) {
    Log::Debug("Load Assetbundle StreamingAssets");
    Asset<AssetBundle> pack = AssetBundle::Open(name);
    // The name is stored only for a pack that exists, so a failed attempt leaves the earlier name
    // in place.
    if (pack) SaveBundleName(name);
    return pack;
}

std::string LocalizeResourceManager::GetPrevBundleName() const { return Preferences::GetString(ASSET_BUNDLE_KEY); }
void LocalizeResourceManager::SaveBundleName(const std::string& name) {
    Preferences::SetString(ASSET_BUNDLE_KEY, name);
}

void LocalizeResourceManager::LoadTextDataFromBundle(const std::string& name) {
    // The pack is tested first, so a call made too early leaves _init unset and a later one can
    // still load. Once there is a pack, the first call uses up the turn, even if its table is
    // missing, and further calls do nothing.
    if (!HasAssetBundle() || std::exchange(_init, true)) return;
    const std::optional<std::string> xml = GetTextAssetByName(name);
    if (!xml) return Log::Error("Can not found TextAsset : {}", name);
    // The assignment comes after the parsing, so a table that throws leaves the earlier texts as
    // they were.
    Log::Guarded([&] { _stringDataDict = XmlManager::ReadXmlToDicString(*xml); });
}

std::string LocalizeResourceManager::GetStringByKey(const std::string& key) const {
    const auto found = _stringDataDict.find(key);
    if (found == _stringDataDict.end()) return "";
    // The unshaped keys still get their line breaks here; only the shaping is left to the caller.
    return Finished(found->second, isUseArabic && std::ranges::count(kUnshapedKeys, key) == 0);
}

std::string LocalizeResourceManager::GetDefaultStringByKey(const std::string& key) const {
    const Asset<DefaultText> table = LoadAsset<DefaultText>(DefaultText::RESOURCE);
    const auto& languages = table->localDataList;
    // The device's language is tried first, then English; if neither is in the table, the result
    // is empty.
    auto local = std::ranges::find(languages, Locale::Language(), &DefaultText::LocalData::key);
    if (local == languages.end())
        local = std::ranges::find(languages, SystemLanguage::English, &DefaultText::LocalData::key);
    if (local == languages.end()) return "";
    const auto text = std::ranges::find(local->dataList, key, &DefaultText::StringData::key);
    if (text == local->dataList.end()) return "";
    // Goes by the device's language and not by isUseArabic, which depends on a loaded pack. The
    // text for "terms" is returned unshaped.
    return Finished(text->value, Locale::Language() == SystemLanguage::Arabic && key != "terms");
}

Asset<Sprite> LocalizeResourceManager::GetSpriteByName(const std::string& name) const {
    Asset<Texture> texture = GetTextureByName(name);
    return texture ? Sprite::FromTexture(std::move(texture)) : nullptr;
}

Asset<Texture> LocalizeResourceManager::GetTextureFromAssetBundle(const std::string& name) const {
    return _assetBundle ? _assetBundle->LoadTexture(name) : nullptr;
}

Asset<AudioClip> LocalizeResourceManager::GetAudioClipByName(const std::string& name) const {
    return _assetBundle ? _assetBundle->LoadClip(name) : nullptr;
}

std::optional<std::string> LocalizeResourceManager::GetTextAssetByName(const std::string& name) const {
    return _assetBundle ? _assetBundle->LoadText(name) : std::nullopt;
}

bool LocalizeResourceManager::GetTextFontChange() const {
    const std::string pack = GetAssetBundleNameByLanguage(Locale::Language());
    // English and Korean keep their fonts, and so does a language without a pack of its own, as
    // its pack name is "english".
    return pack != DEFAULT_LANGAUGE && pack != "korean";
}

Asset<Font> LocalizeResourceManager::SetTextFont(const std::string& fontName) {
    // A font with NotoSans in its name needs no replacement.
    if (fontName.find("NotoSans") != std::string::npos) return nullptr;
    // These two names get the bold font and others the regular one. Each is loaded on first use
    // and then kept for later texts.
    const bool bold = fontName == "pomuruBold" || fontName == "pomuruBlack";
    Asset<Font>& font = bold ? _fontNotoSansBold : _fontNotoSansRegular;
    if (!font) font = LoadAsset<Font>(bold ? "NotoSans-Bold" : "NotoSans-Regular");
    return font;
}

void LocalizeResourceManager::FitFont(Text& text) {
    if (!GetTextFontChange()) return;
    // Null means that the text keeps its font.
    if (Asset<Font> font = SetTextFont(text.GetFont().name)) text.SetFont(std::move(font));
}

}  // namespace Brelo::Module::Localize
