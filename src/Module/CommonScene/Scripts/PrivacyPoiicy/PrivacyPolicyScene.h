#pragma once

#include "Engine/Scene/Scenes.h"
#include "Module/CommonScene/Scripts/PrivacyPoiicy/PrivacyPolicyPopup.h"

namespace Brelo::Module::CommonScene {

// Asks for agreement with two boxes to tick, while the next scene loads. It can stand anywhere in the start-up chain.
class PrivacyPolicyScene : public Component {
public:
    // The preference that is 1 once the player has agreed, here or on the splash screen.
    static constexpr auto Id = "privacy_policy_scene_player_prefabs_id";

    static void Describe(Fields<PrivacyPolicyScene>& fields);
    void OnFirstFrame() override;

    void OnButtonConfirm();

    Ref<PrivacyPolicyPopup> popup;
    std::string nextScene;

private:
    SceneLoad _load;
};

}  // namespace Brelo::Module::CommonScene
