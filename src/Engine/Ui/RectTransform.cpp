/*
 * Ties a rectangle to its parent's while the local position stays what is stored. Place works out
 * the anchor point within the parent and moves the object by as much as that point has moved since
 * the last call. SetPivot and SetAnchors therefore call Place first, to take in earlier changes of
 * the parent, and PlaceWithChildren afterwards, to pass their own change down.
 */
#include "Engine/Ui/RectTransform.h"

#include "Engine/Content/Fields.h"
#include "Engine/Ui/Alignment.h"

namespace Engine {

void ReadField(const DataNode& node, RectTransform::Anchors& value, ObjectBuilder& builder) {
    if (node.IsText()) {
        Alignment place{};
        ReadField(node, place, builder);
        value.min = value.max = Fraction(place);
    } else if (node.items.size() == 4) {
        value.min = {node.items[0].AsFloat(), node.items[1].AsFloat()};
        value.max = {node.items[2].AsFloat(), node.items[3].AsFloat()};
    } else {
        value.min = value.max = node.AsVec2();
    }
}

void ReadField(const DataNode& node, Ref<RectTransform>& value, ObjectBuilder& builder) {
    value = node.AsText().empty() ? nullptr : &RectTransform::Of(builder.FindObject(node));
}

REGISTER_COMPONENT(RectTransform);

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Optional("anchor", &RectTransform::_anchors)
        .Optional("stretch", &RectTransform::_stretch)
        .Optional("pivot", &RectTransform::_pivot)
        .Optional("size", &RectTransform::_sizeDelta);
}

RectTransform& RectTransform::Of(ObjectRef object) {
    const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
    return rect ? *rect : object->AddComponent<RectTransform>();
}

void RectTransform::OnLoaded() {
    for (const int axis : {0, 1}) {
        if (_stretch != Stretch::Both && _stretch != (axis == 0 ? Stretch::Width : Stretch::Height)) continue;
        // A stretched axis overrides the anchors that were read, so its size becomes the parent's
        // plus the size delta.
        _anchors.min[axis] = 0;
        _anchors.max[axis] = 1;
    }
    // A pivot that was not given follows the anchors: both at (0, 1) give a pivot of (0, 1).
    if (!_pivot) _pivot = (_anchors.min + _anchors.max) / 2.0f;
}

const RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = Object().Parent();
    if (!parent) return nullptr;
    if (!_parentRect || &_parentRect->Object() != parent) _parentRect = parent->GetComponent<RectTransform>();
    return _parentRect;
}

Rect RectTransform::ParentBounds() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Bounds() : Rect();
}

Rect RectTransform::Bounds() const {
    const Vec2 size = Size();
    return {-size * Pivot(), size * (1.0f - Pivot())};
}

bool RectTransform::Contains(Vec2 worldPoint) const {
    // An object scaled to zero has no inverse to bring the point back through, so it contains
    // nothing.
    return Object().ToWorld().Determinant() != 0 && Bounds().Contains(Object().ToLocal(worldPoint));
}

void RectTransform::Place() {
    const RectTransform* parent = ParentRect();
    if (!parent) return;
    const Rect around = parent->Bounds();
    // The pivot picks the point between the anchors. In a parent from -100 to 100, anchors 0 and 1
    // with a pivot of 0.25 give -100 + 200 * 0.25 = -50.
    const Vec2 point = around.min + around.Size() * glm::mix(_anchors.min, _anchors.max, Pivot());
    // Moved from one rectangle to another, it stays where SetParent put it.
    const bool moved = _placedIn != Life() && _placedIn != parent->GetLife();
    // On the first call the old anchor point is still zero, so the position gains the whole new
    // point and turns from anchored into local.
    if (!moved && point != _anchorPoint) SetLocalPosition(LocalPosition() - _anchorPoint + point);
    _anchorPoint = point;
    _placedIn = parent->GetLife();
}

void RectTransform::PlaceWithChildren() {
    Place();
    for (const auto& child : Object().Children()) {
        if (RectTransform* rect = child->GetComponent<RectTransform>()) rect->PlaceWithChildren();
    }
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) PlaceWithChildren();
}

Vec2 RectTransform::AnchoredPosition() {
    Place();
    return LocalPosition() - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Place();
    SetLocalPosition(position + _anchorPoint);
}

void RectTransform::SetPivot(Vec2 pivot) {
    Place();
    _pivot = pivot;
    PlaceWithChildren();
}

void RectTransform::SetPivotInPlace(Vec2 pivot) {
    if (pivot == Pivot()) return;
    Place();
    // In the object's own space: a width of 100 whose pivot goes from 0.5 to 0 gives -50. The
    // position needs it scaled and turned into the parent's space.
    const Vec2 shift = (pivot - Pivot()) * Size();
    const Vec2 position = LocalPosition() + Rotated(shift * LocalScale(), Object().LocalRotation());
    SetPivot(pivot);
    SetLocalPosition(position);
    for (const auto& child : Object().Children()) {
        // Child rectangles have already followed through SetPivot; the others hang on the origin
        // and must be moved back by hand.
        if (!child->GetComponent<RectTransform>()) child->SetLocalPosition(child->LocalPosition() - shift);
    }
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    Place();
    _anchors = anchors;
    PlaceWithChildren();
}

}  // namespace Engine
