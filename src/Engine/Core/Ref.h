#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace Engine {

// Says whether a Tracked thing still lives: a slot of a table, and the generation that the slot had.
struct Life {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
    bool operator==(const Life&) const = default;

    static inline std::uint32_t* generations = nullptr;
};

// Anything that a Ref can point to or that can own a callback. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Life GetLife() const { return _life; }

protected:
    // Empties every Ref to this ahead of its destructor.
    void Expire();

private:
    Life _life;
};

// The class's name without its namespaces.
std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowEmptyRef(const char* function);

// A weak handle. It reads as null once its target is destroyed, and -> on an empty one throws, which ends the hook.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->GetLife() : Life{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return _target;
    }
    T& operator*() const { return *operator->(); }
    Life GetLife() const { return _life; }

private:
    T* _target = nullptr;
    Life _life;
};

}  // namespace Engine
