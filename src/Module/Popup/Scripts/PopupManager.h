#pragma once

#include "Engine/Content/Prefab.h"
#include "Engine/Ui/Canvas.h"
#include "Module/Popup/Scripts/EType.h"
#include "Module/Popup/Scripts/PopupExtension.h"

namespace Brelo::Module::Popup {

class Toast;

// Owns the popup canvas and the stack of open popups, which outlast scene loads: whoever opens a popup closes it.
// Popups on one track take each other's place, and closing one walks back to the last that can rewind.
class PopupManager : public Core::PersistentSingleton<PopupManager> {
public:
    static constexpr char POPUP_CANVAS_PREFAB_PATH[] = "PopupResources/Prefabs/PopupCanvas";
    static constexpr char SIMPLE_ONE_BUTTON_PREFAB_PATH[] = "PopupResources/Prefabs/SimpleOneButton";
    static constexpr char EXCEPTION_PREFAB_PATH[] = "PopupResources/Prefabs/Exception";
    static constexpr char ADVERTISEMENT_PREFAB_PATH[] = "PopupResources/Prefabs/Advertisement";
    static constexpr char AFFILIATE_PREFAB_PATH[] = "PopupResources/Prefabs/Affiliate";
    static constexpr char REVIEW_STAR_PREFAB_PATH[] = "PopupResources/Prefabs/ReviewStar";
    static constexpr char REVIEW_INPUT_PREFAB_PATH[] = "PopupResources/Prefabs/ReviewInput";
    static constexpr char KIDS_LOCK_PREFAB_PATH[] = "PopupResources/Prefabs/Kidslock";
    static constexpr char SETTING_PREFAB_PATH[] = "PopupResources/Prefabs/Setting";
    static constexpr char HOME_PREFAB_PATH[] = "PopupResources/Prefabs/Home";
    static constexpr char IMAGE4BUTTON_PREFAB_PATH[] = "PopupResources/Prefabs/Image4Button";
    static constexpr char TOAST_PREFAB_PATH[] = "PopupResources/Prefabs/Toast";
    static constexpr char PRIVACYPOLICY_PREFAB_PATH[] = "PopupResources/Prefabs/PrivacyPolicy";

    void OnCreate() override;

    // Null for a type that is no kind. The callback gets the popup before it pops in.
    // A kind's own operations are reached with popup->GetComponent<Image4Button>().
    Ref<PopupBase> CreatePopup(EType type, PopupCallback endCallback = {}, int track = kNoTrack,
                               bool canRewind = false);
    // Closes the newest popup, whoever asks.
    void DestroyPopup();
    Toast& CreateToast();

    // Hidden popups count too.
    int ActiveCount() const { return static_cast<int>(_popupStack.size()); }
    // Null when none is open.
    Ref<PopupBase> Newest() const { return _popupStack.empty() ? nullptr : _popupStack.back(); }
    PopupExtension& Extension();

    void CreatePanel();
    static void SetCanvasCamera(Canvas* canvas);

private:
    Routine CPopIn(Ref<PopupBase> popup);
    bool IsNewestOn(int track) const { return track != kNoTrack && Newest() && Newest()->trackNumber == track; }

    Prefab _canvasPrefab;
    Prefab _toastPrefab;
    std::map<EType, Prefab> _popupPrefabs;
    Ref<Canvas> _popupCanvas;
    Ref<GameObject> _darkBg;
    Ref<GameObject> _popupRoot;
    Ref<GameObject> _toastRoot;
    std::vector<Ref<PopupBase>> _popupStack;
    std::optional<PopupExtension> _extension;
};

}  // namespace Brelo::Module::Popup
