#pragma once

#include <optional>

#include "Engine/Scene/Component.h"

namespace Engine {

class DataNode;
class ObjectBuilder;

// A rectangle round the object's origin (its pivot), tied by two anchors to the parent's rectangle.
// The object's local position stays the one truth, so code and tweens may set it directly: the anchored position is
// what is left of it after the anchors' share. In scene data `at` is the anchored position.
class RectTransform : public Component {
public:
    // Scene data writes a name ("TopLeft"), a point, or [minX, minY, maxX, maxY].
    struct Anchors {
        Vec2 min{0.5f, 0.5f}, max{0.5f, 0.5f};
    };
    enum class Stretch { None, Width, Height, Both };

    static void Describe(Fields<RectTransform>& fields);
    // The object's rectangle, which is added when it has none.
    static RectTransform& Of(ObjectRef object);

    Vec2 Size() const { return ParentBounds().Size() * (_anchors.max - _anchors.min) + _sizeDelta; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - Size()); }
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }
    // The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    // False while neither a size nor a stretch has been given.
    bool HasSize() const { return _sizeDelta != Vec2() || _stretch != Stretch::None || _anchors.min != _anchors.max; }

    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Pivot() const { return _pivot.value_or(Vec2(0.5f, 0.5f)); }
    // Keeps the anchored position, so the rectangle moves.
    void SetPivot(Vec2 pivot);
    // Keeps the rectangle where it is.
    void SetPivotInPlace(Vec2 pivot);
    const Anchors& GetAnchors() const { return _anchors; }
    void SetAnchors(const Anchors& anchors);

    // In the object's own space.
    Rect Bounds() const;
    Rect WorldBounds() const { return Object().ToWorld() * Bounds(); }
    bool Contains(Vec2 worldPoint) const;

    // Follows the parent's rectangle. The canvas does this every step, and the setters do it at once.
    void Place();

    void OnLoaded() override;
    void OnCreate() override { Place(); }

private:
    const RectTransform* ParentRect() const;
    Rect ParentBounds() const;
    void PlaceWithChildren();

    Anchors _anchors;
    Stretch _stretch = Stretch::None;
    std::optional<Vec2> _pivot;
    Vec2 _sizeDelta;
    Vec2 _anchorPoint;
    Life _placedIn;
    mutable Ref<const RectTransform> _parentRect;
};

// A field may name any object, also one whose image or text has not been given a rectangle in so many words.
void ReadField(const DataNode& node, Ref<RectTransform>& value, ObjectBuilder& builder);

}  // namespace Engine
