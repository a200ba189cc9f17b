/*
 * Loads a prefab for each kind of popup once, then builds the canvas, popups and toasts from them
 * on demand. Opening pushes a popup on the stack, hides the one it replaces on its track and lets
 * the caller fill it before it grows in. Closing pops the newest and brings back an earlier one of
 * the same track. The dark backdrop stays on for as long as the stack holds anything.
 */
#include "Module/Popup/Scripts/PopupManager.h"

#include "Module/Popup/Scripts/Types/Toast.h"
#include "Module/Popup/Scripts/Utils/Define.h"

namespace Brelo::Module::Popup {

void PopupManager::OnCreate() {
    PersistentSingleton::OnCreate();
    _canvasPrefab = Prefab::Load(POPUP_CANVAS_PREFAB_PATH);
    _toastPrefab = Prefab::Load(TOAST_PREFAB_PATH);
    _popupPrefabs = {
        {EType::SimpleOneButton, Prefab::Load(SIMPLE_ONE_BUTTON_PREFAB_PATH)},
        {EType::Exception, Prefab::Load(EXCEPTION_PREFAB_PATH)},
        {EType::Advertisement, Prefab::Load(ADVERTISEMENT_PREFAB_PATH)},
        {EType::Affiliate, Prefab::Load(AFFILIATE_PREFAB_PATH)},
        {EType::ReviewStar, Prefab::Load(REVIEW_STAR_PREFAB_PATH)},
        {EType::ReviewInput, Prefab::Load(REVIEW_INPUT_PREFAB_PATH)},
        {EType::Kidslock, Prefab::Load(KIDS_LOCK_PREFAB_PATH)},
        {EType::Setting, Prefab::Load(SETTING_PREFAB_PATH)},
        {EType::Home, Prefab::Load(HOME_PREFAB_PATH)},
        {EType::Image4Button, Prefab::Load(IMAGE4BUTTON_PREFAB_PATH)},
        {EType::PrivacyPolicy, Prefab::Load(PRIVACYPOLICY_PREFAB_PATH)},
    };
}

PopupExtension& PopupManager::Extension() { return _extension ? *_extension : _extension.emplace(); }

void PopupManager::CreatePanel() {
    if (!_popupCanvas) {
        const GameObject& canvas = _canvasPrefab.Instantiate(this);
        _popupCanvas = canvas.GetComponent<Canvas>();
        _darkBg = canvas.Child(0);
        _popupRoot = canvas.Child(1);
        _toastRoot = canvas.Child(2);
    }
    // The canvas outlives the scene whose camera it used, so a camera that is gone is replaced at
    // the next popup or toast.
    if (!_popupCanvas->worldCamera) SetCanvasCamera(_popupCanvas);
}

void PopupManager::SetCanvasCamera(Canvas* canvas) {
    if (!canvas) return;
    canvas->renderMode = Canvas::Mode::Camera;
    canvas->worldCamera = Camera::Main();
}

Ref<PopupBase> PopupManager::CreatePopup(EType type, PopupCallback endCallback, int track, bool canRewind) {
    CreatePanel();
    if (!_popupPrefabs.contains(type)) {
        Log::Warning("유효하지 않는 팝업 타입입니다. 팝업이 생성되지 않습니다.");
        return nullptr;
    }
    const Ref<PopupBase> popup = _popupPrefabs[type].Instantiate(_popupRoot).GetComponent<PopupBase>();
    _darkBg->SetActive(true);
    popup->trackNumber = track;
    popup->canRewind = canRewind;
    // This has to come before the push, while Newest() is still the popup being replaced.
    if (IsNewestOn(track)) Newest()->SetActive(false);
    _popupStack.push_back(popup);
    endCallback(*popup);
    StartRoutine(CPopIn(popup));
    return popup;
}

// Runs on the manager, so it goes on when the popup is closed within the quarter second; the
// reference is then null, hence the check after the wait.
Routine PopupManager::CPopIn(Ref<PopupBase> popup) {
    popup->SetLocalScale(0);
    co_await Tweens::Scale(popup, 1, 0.25f).SetEase(Ease::OutBack);
    // A scene change kills every tween, and would leave the popup too small to close.
    if (popup) popup->SetLocalScale(1);
}

void PopupManager::DestroyPopup() {
    const Ref<PopupBase> closing = Newest();
    if (!closing) return Log::Warning("삭제할 팝업이 없습니다.");
    _popupStack.pop_back();
    // With A (can rewind), B (cannot) and C on track 0, closing C destroys B and shows A. A popup
    // without a track, or on another one, ends the walk.
    while (IsNewestOn(closing->trackNumber)) {
        if (Newest()->canRewind) {
            Newest()->SetActive(true);
            break;
        }
        Newest()->Object().Destroy();
        _popupStack.pop_back();
    }
    closing->onDestroyed();
    closing->Object().Destroy();
    // Comes after the listeners, as one of them may have opened another popup.
    if (_popupStack.empty()) _darkBg->SetActive(false);
}

// Toasts stay off the stack, so ActiveCount does not see them and DestroyPopup does not close
// them.
Toast& PopupManager::CreateToast() {
    CreatePanel();
    GameObject& toast = _toastPrefab.Instantiate(_toastRoot);
    RectTransform::Of(toast).SetAnchoredPosition({0, Define::TOAST_BOTTOM_PADDING});
    return *toast.GetComponent<Toast>();
}

}  // namespace Brelo::Module::Popup
