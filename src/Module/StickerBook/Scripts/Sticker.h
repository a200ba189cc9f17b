#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/PolygonCollider.h"
#include "Module/Input/Scripts/UserInput.h"
#include "Module/StickerBook/Scripts/StickerResourceData.h"

namespace Brelo::Module::StickerBook {

// A large sticker, stuck on the map or in the child's hand. It faces the way it was last dragged.
class Sticker : public Component {
public:
    using Listener = Callback<Sticker&>;

    static constexpr int MAX_LAYER_ORDER = 900;

    void OnCreate() override;
    void OnUpdate() override;

    // The large picture that a sticker takes on the map of that scene.
    static const Asset<Sprite>& PictureFor(const StickerResourceData::Info& info, const std::string& sceneName);

    void Init(const StickerResourceData::Info& info, const std::string& sceneName, Listener onPress, Listener onRelease,
              Ref<BoxCollider> movableArea);
    void SetLayerOrder(int order) { _srr->sortingOrder = order; }
    void SetTouchabe(bool touchable) { _userInput->SetInteractable(touchable); }
    void SetDir(bool isRight);
    void RefreshPolygon();

    const StickerResourceData::Info& Info() const { return _info; }
    PolygonCollider& Collider() const { return *_collider; }
    SpriteRenderer& Picture() const { return *_srr; }
    int Layer() const { return _srr->sortingOrder; }
    // Its scale when it is not in the middle of a pop.
    Vec2 RestingScale() const { return {_isCurRightDir ? -1 : 1, 1}; }

private:
    void OnPress();
    void OnRelease();
    void RefreshDragPaddings();

    Listener _onPress, _onRelease;
    Ref<SpriteRenderer> _srr;
    Ref<Input::UserInput> _userInput;
    Ref<PolygonCollider> _collider;
    Ref<BoxCollider> _movableArea;
    StickerResourceData::Info _info;
    bool _isCurRightDir = false;
    Vec2 _prvStickerPos{};
    bool _pressed = false;
};

}  // namespace Brelo::Module::StickerBook
