#include "Module/ScreenEffect/Scripts/Effect/LoadingFrames.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/SpriteRenderer.h"

namespace Brelo::Module::ScreenEffect {

void LoadingFrames::Describe(Fields<LoadingFrames>& fields) {
    fields.Required("animationSprites", &LoadingFrames::animationSprites)
        .Required("animationImage", &LoadingFrames::animationImage);
}

void LoadingFrames::OnLoaded() {
    if (animationSprites.empty()) throw std::runtime_error("animationSprites needs at least one frame");
}

void LoadingFrames::Reset() {
    _curSpriteIndex = 0;
    animationImage->sprite = animationSprites.front();
    FrameRate = 0;
}

void LoadingFrames::ExpectPictures() const {
    for (const Ref<UiImage>& image : Object().GetComponentsInChildren<UiImage>(true)) {
        if (image->sprite) ExpectPageOf(*image->sprite);
    }
    // The frames of the loop lie on pages of their own, which no image names until each is shown.
    for (const Asset<Sprite>& frame : animationSprites) {
        if (frame) ExpectPageOf(*frame);
    }
}

void LoadingFrames::StartFrames(float frameRate) {
    FrameRate = frameRate;
    // The frames after the first come from other pages, decoded meanwhile rather than in the frame that shows them.
    ExpectPictures();
    StartRoutine(CLoopRefreshSprites());
}

Routine LoadingFrames::CLoopRefreshSprites() {
    while (true) {
        co_await NextTick();
        ShowNextFrame();
    }
}

void LoadingFrames::ShowNextFrame() {
    animationImage->sprite = animationSprites[_curSpriteIndex];
    _curSpriteIndex = (_curSpriteIndex + 1) % animationSprites.size();
}

}  // namespace Brelo::Module::ScreenEffect
