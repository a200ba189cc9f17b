#include "Module/Popup/Scripts/PopupBase.h"

#include "Engine/Content/Fields.h"
#include "Module/Localize/Scripts/LocalizeResourceManager.h"
#include "Module/Popup/Scripts/PopupManager.h"

namespace Brelo::Module::Popup {

void PopupBase::Describe(Fields<PopupBase>& fields) {
    fields.Required("exitButton", &PopupBase::exitButton)
        .Optional("isAutoDestroy", &PopupBase::isAutoDestroy)
        .Optional("isUpdateRefresh", &PopupBase::isUpdateRefresh);
}

void PopupBase::OnCreate() {
    for (const Ref<Text>& text : Object().GetComponentsInChildren<Text>(true)) {
        Localize::LocalizeResourceManager::Instance().FitFont(*text);
    }
}

void PopupBase::OnFirstFrame() {
    Log::Debug("{}", Name());
    if (isAutoDestroy) exitButton->onComplete.Add(&PopupManager::Instance(), &PopupManager::DestroyPopup);
}

void PopupBase::OnUpdate() {
    if (isUpdateRefresh) ResetPadding();
}

void PopupBase::CallOnComplete(Core::CustomUIButton& button, PopupCallback callback) {
    button.onComplete.Add(this, [this, callback] { callback(*this); });
}

void PopupBase::Refuse(std::string_view what) const { Log::Warning("{} 은 {} 지정할 수 없습니다.", Name(), what); }

void PopupBase::SetTitleText(const std::string&) { Refuse("TitleText를"); }
void PopupBase::SetSubTitleText(const std::string&) { Refuse("SubTitleText를"); }
void PopupBase::SetSprite(Asset<Sprite>) { Refuse("Sprite를"); }
void PopupBase::AddListenerButton1(PopupCallback) { Refuse("Button1 Callback을를"); }
void PopupBase::AddListenerButton2(PopupCallback) { Refuse("Button2 Callback을를"); }
void PopupBase::AddListenerButton3(PopupCallback) { Refuse("Button3 Callback을를"); }
void PopupBase::AddListenerButton4(PopupCallback) { Refuse("Button4 Callback을를"); }
void PopupBase::SetButton1Text(const std::string&) { Refuse("Button1Text를"); }
void PopupBase::SetButton2Text(const std::string&) { Refuse("Button2Text를"); }
void PopupBase::SetButton3Text(const std::string&) { Refuse("Button3Text를"); }
void PopupBase::SetButton4Text(const std::string&) { Refuse("Button4Text를"); }
void PopupBase::SetExitButton(PopupCallback) { Refuse("SetExitButton"); }

}  // namespace Brelo::Module::Popup
