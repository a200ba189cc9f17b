/*
 * Sets the ad ids from settings, single touch, the tween capacity and the service's version code,
 * once, when the first component is created.
 */
#include "Module/CommonScene/Scripts/Intro/DataInitializer.h"

#include "Engine/Content/Fields.h"
#include "Engine/Input/Input.h"
#include "Engine/Storage/Settings.h"
#include "Engine/Tween/Capacity.h"
#include "Module/CommonScene/Scripts/Util/Shell.h"

namespace Brelo::Module::CommonScene {

namespace {

struct StartUp {
    bool _init = false;
};

}  // namespace

REGISTER_COMPONENT(DataInitializer);

void DataInitializer::OnCreate() {
    // The flag is held through World, so a component created later reads true and stops; the first
    // reads false and sets it.
    if (std::exchange(World::Get<StartUp>()._init, true)) return;
    Native::NativeManager::APP_ID() = Settings::Text("ad_app_id");
    Native::NativeManager::BANNER_ID() = Settings::Text("ad_banner_id");
    Native::NativeManager::INTERSTITIAL_ID() = Settings::Text("ad_interstitial_id");
    Engine::Input::SetMultiTouch(false);
    Tweens::Reserve({.values = 1250, .sequences = 312});
    Service().VersionCode = Bridge().GetVersionCode();
}

}  // namespace Brelo::Module::CommonScene
