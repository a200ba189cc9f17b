#pragma once

#include "Engine/Ui/Text.h"
#include "Module/Core/Scripts/CustomUIButton.h"

namespace Brelo::Module::Popup {

class PopupBase;
// The function may leave the popup out: {this, [this] {...}}.
using PopupCallback = Callback<PopupBase&>;

inline constexpr int kNoTrack = -1;

// The root component of every popup. A kind overrides the operations that it supports; the others only warn.
class PopupBase : public Component {
public:
    static void Describe(Fields<PopupBase>& fields);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    // Lays the popup out round the present sizes of its texts and pictures.
    virtual void ResetPadding() {}
    virtual void SetTitleText(const std::string& contents);
    virtual void SetSubTitleText(const std::string& contents);
    virtual void SetSprite(Asset<Sprite> sprite);
    virtual void AddListenerButton1(PopupCallback endCallback);
    virtual void AddListenerButton2(PopupCallback endCallback);
    virtual void AddListenerButton3(PopupCallback endCallback);
    virtual void AddListenerButton4(PopupCallback endCallback);
    virtual void SetButton1Text(const std::string& contents);
    virtual void SetButton2Text(const std::string& contents);
    virtual void SetButton3Text(const std::string& contents);
    virtual void SetButton4Text(const std::string& contents);
    // Given in the frame that opens the popup, the callback runs before the exit button closes it.
    virtual void SetExitButton(PopupCallback endCallback);

    void SetActiveExitButton(bool active) { exitButton->SetActive(active); }
    // The button stays; only its picture goes.
    void HideExitButton() { exitButton->scaleTarget->SetEnabled(false); }

    int trackNumber = kNoTrack;
    // Shown again when the popups above it on its track have closed.
    bool canRewind = false;
    std::string inputedText;
    // The exit button closes the newest popup by itself.
    bool isAutoDestroy = true;
    bool isUpdateRefresh = true;
    Ref<Core::CustomUIButton> exitButton;
    Event<> onDestroyed;

protected:
    void CallOnComplete(Core::CustomUIButton& button, PopupCallback callback);

private:
    void Refuse(std::string_view what) const;
};

}  // namespace Brelo::Module::Popup
