/*
 * Makes the screen effects from prefabs when they are first asked for and keeps them for later
 * calls. OnCreate sets up the extension and the canvas; after that each accessor returns its one
 * instance, all but FocusMask through OnCanvas, which also renews the canvas camera. Whether an
 * effect starts active is settled at its making, and later calls leave that alone.
 */
#include "Module/ScreenEffect/Scripts/ScreenEffectManager.h"

#include "Engine/Content/Prefab.h"

namespace Brelo::Module::ScreenEffect {

namespace {

// An effect's template and object are named like its class. It goes beneath those made before it.
template <class Effect>
Ref<Effect> Make(ObjectRef parent, bool shown) {
    const std::string name = TypeName(typeid(Effect));
    GameObject& object = Prefab::Load("Prefabs/" + name).Instantiate(parent);
    object.name = name;
    object.SetSiblingIndex(0);
    object.SetActive(shown);
    return object.GetComponent<Effect>();
}

}  // namespace

void ScreenEffectManager::OnCreate() {
    PersistentSingleton::OnCreate();
    Extension = GameObject::Create("Extension", &Object()).AddComponent<ScreenExtension>();

    GameObject& canvas = Prefab::Load("Prefabs/canvas").Instantiate(this);
    canvas.name = "Canvas";
    _canvasInstance = canvas.GetComponent<Canvas>();
    // Read before any effect is made, as Make puts new ones at index 0 and would push this child
    // back.
    _blockImage = canvas.Child(0).GetComponent<UiImage>();
    SetCanvasCamera();
}

void ScreenEffectManager::SetCanvasCamera() {
    if (_canvasInstance) _canvasInstance->worldCamera = Camera::Main();
}

template <class Effect>
Effect& ScreenEffectManager::OnCanvas(Ref<Effect>& instance, bool shown, float scale) {
    // On every call, since a scene change may have brought another main camera.
    SetCanvasCamera();
    if (!instance) {
        instance = Make<Effect>(_canvasInstance, shown);
        RectTransform& rect = RectTransform::Of(instance);
        // Anchors at opposite corners with no size delta stretch the effect over the whole canvas,
        // whatever its size.
        rect.SetAnchors({.min = {0, 0}, .max = {1, 1}});
        rect.SetSizeDelta({});
        rect.SetAnchoredPosition({});
        instance->SetLocalScale(scale);
    }
    return *instance;
}

Fade& ScreenEffectManager::Fade() { return OnCanvas(_fadeInstance, true); }
Focus& ScreenEffectManager::Focus() { return OnCanvas(_focusInstance, true); }
LoadingProgress& ScreenEffectManager::LoadingProgress() { return OnCanvas(_loadingProgressInstance, false); }
LoadingSprite& ScreenEffectManager::LoadingSprite() { return OnCanvas(_loadingSpriteInstance, false); }
LoadingSpriteNoBG& ScreenEffectManager::LoadingSpriteNoBG() { return OnCanvas(_loadingSpriteNoBGInstance, false); }
LoadingSpine& ScreenEffectManager::LoadingSpine() { return OnCanvas(_loadingSpineInstance, false, 0.1f); }

// Hangs on the manager, not the canvas, as it is a cover in the world.
FocusMask& ScreenEffectManager::FocusMask() {
    // Inside the class the bare name means this method, hence the namespace.
    if (!_loadingFocusMaskInstance) _loadingFocusMaskInstance = Make<ScreenEffect::FocusMask>(this, false);
    return *_loadingFocusMaskInstance;
}

}  // namespace Brelo::Module::ScreenEffect
