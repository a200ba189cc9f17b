/*
 * Runs one large sticker: its picture, its touch outline, and the way it faces while it is
 * dragged. Init must come before touch is enabled, since it sets the listeners that a press and a
 * release call. Between those two, each update compares the position with the last one and turns
 * the sticker to match.
 */
#include "Module/StickerBook/Scripts/Sticker.h"

#include "Engine/Content/Fields.h"
#include "Module/Input/Scripts/InputManager.h"
#include "Module/Sound/Scripts/PlaySound.h"
#include "Module/StickerBook/Scripts/StickerMaps.h"

namespace Brelo::Module::StickerBook {

REGISTER_COMPONENT(Sticker);

void Sticker::OnCreate() {
    _srr = GetComponentInChildren<SpriteRenderer>();
    _collider = GetComponent<PolygonCollider>();
    _userInput = GetComponent<Input::UserInput>();
    _userInput->SetInteractable(false);
    _userInput->useClick = _userInput->useDrag = true;
    _userInput->onPress.Add(this, [this] { OnPress(); });
    _userInput->onRelease.Add(this, [this] { OnRelease(); });
}

const Asset<Sprite>& Sticker::PictureFor(const StickerResourceData::Info& info, const std::string& sceneName) {
    // Starter stickers have one large picture per map, the others a single one at index 0. A scene
    // with a negative map id falls back to index 0 as well.
    const bool dressesForTheMap = info.id < StickerResourceData::kStarterCount;
    return info.bigs.at(dressesForTheMap ? std::max(0, MapIdOf(sceneName)) : 0);
}

void Sticker::Init(const StickerResourceData::Info& info, const std::string& sceneName, Listener onPress,
                   Listener onRelease, Ref<BoxCollider> movableArea) {
    _info = info;
    _onPress = std::move(onPress);
    _onRelease = std::move(onRelease);
    _movableArea = movableArea;
    Input::InputManager::Instance().MovableBoundary = _movableArea;
    SetLayerOrder(MAX_LAYER_ORDER);

    _srr->sprite = PictureFor(info, sceneName);
    // The order matters: the outline is taken from the sprite just set, then simplified, and the
    // drag paddings are measured on the result.
    RefreshPolygon();
    _collider->Simplify(info.polygonTolerance);
    RefreshDragPaddings();
}

void Sticker::RefreshPolygon() { _collider->SetOutline(*_srr->sprite); }

void Sticker::RefreshDragPaddings() {
    // Measured while mirrored, they come out negative and let the sticker be dragged off the screen.
    const Vec2 scale = LocalScale();
    SetLocalScale(1);
    _userInput->RefreshColliderData();
    SetLocalScale(scale);
}

void Sticker::SetDir(bool isRight) {
    // The scale is touched only when the direction changes, so dragging on in one direction does
    // not cut short a pop. Facing right is an x scale of -1.
    if (std::exchange(_isCurRightDir, isRight) != isRight) SetLocalScale(RestingScale());
}

void Sticker::OnPress() {
    Sound::PlaySound("eff_sticker_select");
    RefreshDragPaddings();
    _pressed = true;
    SetLayerOrder(MAX_LAYER_ORDER);
    // Starts the comparison at the place of the press, so that a move made before it does not turn
    // the sticker.
    _prvStickerPos = Position();
    _onPress(*this);
}

void Sticker::OnUpdate() {
    if (!_pressed) return;
    // A purely vertical drag keeps the direction.
    if (Position().x != _prvStickerPos.x) SetDir(Position().x > _prvStickerPos.x);
    _prvStickerPos = Position();
}

void Sticker::OnRelease() {
    _pressed = false;
    _onRelease(*this);
}

}  // namespace Brelo::Module::StickerBook
