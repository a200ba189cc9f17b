/*
 * Styles a background and its text, then shows a message, waits, fades both and destroys the
 * toast. The setters return the toast so that calls can be chained, and OnCreate uses them for the
 * defaults. Durations and colours are to be set before Show, which starts the fade at once.
 */
#include "Module/Popup/Scripts/Types/Toast.h"

#include "Engine/Content/Fields.h"
#include "Engine/Tween/Tween.h"

namespace Brelo::Module::Popup {

REGISTER_COMPONENT(Toast);

void Toast::OnCreate() {
    // Either lookup may find nothing, which is why the setters test for null and Build reports it.
    _background = GetComponent<UiImage>();
    _msgText = GetComponentInChildren<Text>();
    SetBackgroundColor(Define::TOAST_BACKGROUND_COLOR)
        .SetTextColor(Define::TOAST_TEXT_COLOR)
        .SetFontSize(Define::TOAST_FONT_SIZE);
}

Toast& Toast::Build() {
    if (!_background || !_msgText) {
        Log::Warning("Toast 생성에 실패 했습니다.");
    } else if (std::exchange(_isInit, true)) {
        Log::Warning("이미 생성되었습니다.");
    }
    return *this;
}

void Toast::Show(const std::string& message, Action endCallback) {
    // This only warns: the message is still set and the fade still starts.
    if (!_isInit) Log::Warning("Toast를 생성후 호출하세요.");
    if (_msgText) _msgText->SetText(message);
    Log::Debug("show toast");
    FadeOut(_showDuration, std::move(endCallback));
}

void Toast::Show(const std::string& message, float duration, Action endCallback) {
    SetDuration(duration).Show(message, std::move(endCallback));
}

// The routine takes its arguments by value, because it still needs them after this call has
// returned.
void Toast::FadeOut(float duration, Action action) { StartRoutine(CFadeOut(duration, std::move(action))); }

// A routine, so that the toast also goes when a scene change kills its fade.
Routine Toast::CFadeOut(float duration, Action action) {
    // The fades are joined, so they run together after the wait: with the defaults 2 and 1 the
    // toast lasts 3 in all.
    co_await Sequence(this)
        .SetTarget(this)
        .AppendInterval(duration)
        .Append(Tweens::Fade(_background, 0, _fadeOutDuration))
        .Join(Tweens::Fade(_msgText, 0, _fadeOutDuration));
    // Called before the object is destroyed, so the callback still finds the toast.
    action();
    Object().Destroy();
}

Toast& Toast::SetBackgroundColor(Color color) {
    if (_background) _background->color = color;
    return *this;
}

Toast& Toast::SetTextColor(Color color) {
    if (_msgText) _msgText->color = color;
    return *this;
}

Toast& Toast::SetFontSize(int size) {
    if (_msgText) _msgText->fontSize = size;
    return *this;
}

Toast& Toast::SetDuration(float duration) {
    _showDuration = duration;
    return *this;
}

Toast& Toast::SetFadeOutDuration(float duration) {
    _fadeOutDuration = duration;
    return *this;
}

}  // namespace Brelo::Module::Popup
