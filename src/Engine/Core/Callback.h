#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"

namespace Engine {

// A function with an owner, written {this, [this] {...}} or {this, &Tissue::ThroughTissueEnd}. Calling one that is
// empty, or whose owner is gone, does nothing. The function may leave the arguments out.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : _owner(owner ? owner->GetLife() : Life{}) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
                Store([owner, function](Args... args) { (owner->*function)(args...); });
            } else {
                Store([owner, function] { (owner->*function)(); });
            }
        } else {
            Store(std::move(function));
        }
    }

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) : Callback(owner.Get(), std::move(function)) {}

    explicit operator bool() const { return _function && _owner.IsAlive(); }
    bool IsOwnedBy(const Tracked* owner) const { return _owner == owner->GetLife(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto kept = _function;  // The function may replace this callback while it runs.
        Log::Guarded([&] { (*kept)(args...); });
    }

private:
    template <class Function>
    void Store(Function function) {
        using Stored = const std::function<void(Args...)>;
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            _function = std::make_shared<Stored>(std::move(function));
        } else {
            _function = std::make_shared<Stored>([function = std::move(function)](Args...) mutable { function(); });
        }
    }

    Life _owner;
    std::shared_ptr<const std::function<void(Args...)>> _function;
};

using Action = Callback<>;

}  // namespace Engine
