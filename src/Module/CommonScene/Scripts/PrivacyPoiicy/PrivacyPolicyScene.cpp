/*
 * Opens the consent popup, then starts loading the next scene without letting it activate;
 * confirming stores the agreement and releases the load.
 */
#include "Module/CommonScene/Scripts/PrivacyPoiicy/PrivacyPolicyScene.h"

#include "Engine/Content/Fields.h"
#include "Engine/Storage/Preferences.h"
#include "Module/CommonScene/Scripts/Util/Shell.h"

namespace Brelo::Module::CommonScene {

REGISTER_COMPONENT(PrivacyPolicyScene);

void PrivacyPolicyScene::Describe(Fields<PrivacyPolicyScene>& fields) { REQUIRED_FIELDS(popup, nextScene); }

void PrivacyPolicyScene::OnFirstFrame() {
    popup->Open(InitData().service_url, InitData().privacy_url, {this, &PrivacyPolicyScene::OnButtonConfirm});
    _load = Scenes::LoadHeld(nextScene);
}

void PrivacyPolicyScene::OnButtonConfirm() {
    if (_load.IsDone()) return;
    // Written before the activation, so that the next scene already finds the agreement.
    Preferences::SetInt(Id, 1);
    // Empties the member first, then releases the load it held.
    std::exchange(_load, {}).AllowActivation();
}

}  // namespace Brelo::Module::CommonScene
