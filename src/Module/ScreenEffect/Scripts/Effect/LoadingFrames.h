#pragma once

#include "Engine/Ui/UiImage.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::ScreenEffect {

// What the loading screens with a looping picture share.
class LoadingFrames : public Component {
public:
    static void Describe(Fields<LoadingFrames>& fields);
    void OnLoaded() override;

    virtual void Reset();
    void StopAnimation() { StopAllRoutines(); }
    // Decodes its pictures ahead, every frame of the loop among them, for a move that is a few seconds off.
    void ExpectPictures() const;

    std::vector<Asset<Sprite>> animationSprites;
    Ref<UiImage> animationImage;
    float FrameRate = 10;

protected:
    void StartFrames(float frameRate);
    Wait NextTick() const { return Seconds(1 / FrameRate); }
    virtual void ShowNextFrame();

private:
    Routine CLoopRefreshSprites();

    size_t _curSpriteIndex = 0;
};

}  // namespace Brelo::Module::ScreenEffect
