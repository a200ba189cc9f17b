#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Native {

// What the platform tells the game.
class NativeEvent : public Component {
public:
    void AddIntroVideoListener(Action listener) { introVideoEvent.Add(std::move(listener)); }
    void RemoveIntroVideoListener(const Tracked* owner) { introVideoEvent.Remove(owner); }

protected:
    Event<> introVideoEvent;
};

}  // namespace Brelo::Module::Native
