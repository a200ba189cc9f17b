/*
 * Shows one sticker in the picture for its state and passes touches on to the two listeners from
 * Init. Init has to come before SetState, which picks from the pictures it stored.
 */
#include "Module/StickerBook/Scripts/StickerSlot.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::StickerBook {

REGISTER_COMPONENT(StickerSlot);

void StickerSlot::OnCreate() {
    _srr = GetComponent<SpriteRenderer>();
    _userInput = GetComponent<Input::UserInput>();
    _collider = GetComponent<Engine::Collider>();
}

void StickerSlot::OnFirstFrame() {
    // This overrides a touchable setting made before the first frame.
    SetToucahble(false);
    _userInput->useClick = true;
    _userInput->useDrag = false;
    // The state is read at the moment of the press, so only a free sticker can be picked up. A
    // release is reported in any state.
    _userInput->onPress.Add(this, [this] {
        if (state == State::Basic) _onPress(*this);
    });
    _userInput->onRelease.Add(this, [this] { _onRelease(*this); });
}

void StickerSlot::Init(const StickerResourceData::Info& info, Listener onPress, Listener onRelease) {
    _resourceInfo = info;
    _onPress = std::move(onPress);
    _onRelease = std::move(onRelease);
}

void StickerSlot::SetState(State newState) {
    state = newState;
    switch (state) {
        case State::Basic: _srr->sprite = _resourceInfo.basic; break;
        case State::Used: _srr->sprite = _resourceInfo.used; break;
        case State::Empty: _srr->sprite = _resourceInfo.empty; break;
        // The state has already changed by now, but the old picture stays.
        default: Log::Warning("잘못된 타입입니다. {0}", state == State::None ? "None" : "End");
    }
}

}  // namespace Brelo::Module::StickerBook
