#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Module/Input/Scripts/UserInput.h"
#include "Module/StickerBook/Scripts/StickerBookEnum.h"
#include "Module/StickerBook/Scripts/StickerResourceData.h"

namespace Brelo::Module::StickerBook {

// One cell of the strip. The strip takes the touches, and finds the slot under the finger by its bounds.
class StickerSlot : public Component {
public:
    using Listener = Callback<StickerSlot&>;
    using State = StickerBookEnum::StickerState;

    void OnCreate() override;
    void OnFirstFrame() override;

    void Init(const StickerResourceData::Info& info, Listener onPress, Listener onRelease);
    void SetState(State newState);
    void SetToucahble(bool touchable) { _userInput->SetInteractable(touchable); }
    // A slot keeps nothing that could go stale.
    void Refresh() {}

    int Id() const { return _resourceInfo.id; }
    const StickerResourceData::Info& ResourceInfo() const { return _resourceInfo; }
    Engine::Collider& Collider() const { return *_collider; }

    State state = State::None;

private:
    Listener _onPress, _onRelease;
    StickerResourceData::Info _resourceInfo;
    Ref<Input::UserInput> _userInput;
    Ref<Engine::Collider> _collider;
    Ref<SpriteRenderer> _srr;
};

}  // namespace Brelo::Module::StickerBook
