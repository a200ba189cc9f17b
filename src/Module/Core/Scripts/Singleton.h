#pragma once

#include "Engine/Scene/Component.h"

namespace Brelo::Module {
using namespace Engine;
}

namespace Brelo::Module::Core {

// A component of which only one may live; a second removes itself.
template <class T>
class Singleton : public Component {
public:
    static Ref<T>& Instance() { return _instance; }
    static bool Exist() { return _instance != nullptr; }

    void OnCreate() override {
        if (Exist()) return DestroyComponent();
        _instance = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline Ref<T> _instance;
};

// An app-wide manager: made on first use, and kept across scene loads.
template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    static T& Instance() {
        if (!Singleton<T>::Exist()) {
            Singleton<T>::Instance() = GameObject::Create(TypeName(typeid(T))).template AddComponent<T>();
        }
        return *Singleton<T>::Instance();
    }

    void OnCreate() override {
        Singleton<T>::OnCreate();
        this->Object().KeepAcrossScenes();
    }
};

}  // namespace Brelo::Module::Core
