#include "Module/Core/Scripts/BackKey.h"

#include "Engine/Content/Fields.h"
#include "Engine/Input/Input.h"

namespace Brelo::Module::Core {
namespace {

struct BackKeys {
    std::vector<Ref<CustomUIButton>> _backKeys;
    // A button that switches itself off must not hand the same key press on to the one beneath.
    std::int64_t answeredFrame = -1;
};

}  // namespace

REGISTER_COMPONENT(BackKey);

void BackKey::OnEnable() {
    _backButton = GetComponent<CustomUIButton>();
    if (_backButton) World::Get<BackKeys>()._backKeys.push_back(_backButton);
}

void BackKey::OnDisable() {
    auto& buttons = World::Get<BackKeys>()._backKeys;
    const auto own = std::ranges::find(buttons, _backButton.Get(), &Ref<CustomUIButton>::Get);
    if (own != buttons.end()) buttons.erase(own);
}

void BackKey::OnUpdate() {
    BackKeys& keys = World::Get<BackKeys>();
    if (!Input::KeyWentUp(Key::Escape) || !_backButton || keys._backKeys.back() != _backButton) return;
    if (std::exchange(keys.answeredFrame, Time::Frame()) != Time::Frame()) _backButton->OnComplete();
}

}  // namespace Brelo::Module::Core
