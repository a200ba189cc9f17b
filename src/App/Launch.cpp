#include "Launch.h"

#include "Engine/Scene/Scenes.h"
#include "Module/Localize/Scripts/LocalizeResourceManager.h"

namespace App {

void Launch(const std::string& scene) {
    const Engine::DataNode data = Engine::Content::ReadScene(scene);
    // Any other start may miss the splash scene, which loads the language pack.
    if (scene != kStartScene) Brelo::Module::Localize::LocalizeResourceManager::Instance().LoadInstalledPack();
    Engine::Scenes::Open(scene, data);
}

}  // namespace App
