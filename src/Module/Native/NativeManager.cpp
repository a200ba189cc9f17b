/*
 * Keeps the single AndroidManager and the advert ids in a State held by the World. NativeBridge
 * and NativeEvent return two interfaces of that same component, and create it through Init if
 * needed. The id getters do not create it, so the ids can be set before the plug-in starts.
 */
#include "Module/Native/NativeManager.h"

#include "Engine/Storage/Settings.h"
#include "Module/Native/AndroidManager.h"

namespace Brelo::Module::Native::NativeManager {
namespace {

struct State {
    Ref<AndroidManager> bridge;
    std::string appId;
    std::string bannerId;
    std::string interstitialId;
};

AndroidManager& Bridge() {
    Init();
    return *World::Get<State>().bridge;
}

}  // namespace

void Init() {
    Ref<AndroidManager>& bridge = World::Get<State>().bridge;
    if (bridge) return;
    // Messages find their receiver by object name, so the bridge must be created under
    // kBridgeObject.
    GameObject& object = GameObject::Create(Plugin::kBridgeObject);
    object.KeepAcrossScenes();
    bridge = object.AddComponent<AndroidManager>();
}

INativeMessageBridge& NativeBridge() { return Bridge(); }
Native::NativeEvent& NativeEvent() { return Bridge(); }

std::string& APP_ID() { return World::Get<State>().appId; }
std::string& BANNER_ID() { return World::Get<State>().bannerId; }
std::string& INTERSTITIAL_ID() { return World::Get<State>().interstitialId; }

std::string PackageIdentifier() { return Settings::Text("package_name", "com.brelo.pomuru.vetaria"); }

}  // namespace Brelo::Module::Native::NativeManager
