#include "Launch.h"

#include "Engine/Scene/Scenes.h"
#include "Module/Localize/Scripts/LocalizeResourceManager.h"

namespace App {

void Launch(const std::string& scene) {
    const Engine::DataNode data = Engine::Content::ReadScene(scene);
    // There is no splash scene on the way, which would load the language pack.
    Brelo::Module::Localize::LocalizeResourceManager::Instance().LoadInstalledPack();
    Engine::Scenes::Open(scene, data);
}

}  // namespace App
