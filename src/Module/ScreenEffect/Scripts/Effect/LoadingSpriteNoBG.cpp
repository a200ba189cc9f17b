/*
 * Advances a loading text together with each frame of the picture.
 */
#include "Module/ScreenEffect/Scripts/Effect/LoadingSpriteNoBG.h"

#include "Engine/Content/Fields.h"
#include "Module/Resolution/ResolutionManager.h"

namespace Brelo::Module::ScreenEffect {

REGISTER_COMPONENT(LoadingSpriteNoBG);

void LoadingSpriteNoBG::Describe(Fields<LoadingSpriteNoBG>& fields) {
    fields.Base<LoadingSprite>().Required("loadingText", &LoadingSpriteNoBG::loadingText);
}

void LoadingSpriteNoBG::OnCreate() {
    // The base must find the image, as ActiveBackground reads its alpha even though SetBackground
    // does nothing here.
    LoadingSprite::OnCreate();
    Resolution::ResolutionManager::Instance();
}

void LoadingSpriteNoBG::ShowNextFrame() {
    LoadingSprite::ShowNextFrame();
    // Steps before it shows, so the first tick gives "Now Loading." and the plain text comes after
    // the longest.
    _curTextIndex = (_curTextIndex + 1) % animationStrings.size();
    loadingText->SetText(animationStrings[_curTextIndex]);
}

}  // namespace Brelo::Module::ScreenEffect
