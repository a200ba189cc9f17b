#pragma once

#include "Engine/Ui/PointerEvents.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {

// Slides the content within its parent's rectangle, which usually has a Mask and an Image to catch the finger.
// A drag across its direction goes to the scroll view round it, if there is one.
class ScrollView final : public Component, public DragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    // From (0, 0) with the content's bottom left in view to (1, 1) with its top right.
    Vec2 NormalizedPosition() const;
    // 1 is the top. Stops any glide.
    void SetVerticalPosition(float position);
    void Wheel(float notches);

    bool TakesDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnLateUpdate() override;
    void OnDisable() override;

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    // Springs back at the content's ends; otherwise the content moves freely.
    bool bounded = true;
    bool inertia = true;
    Event<Vec2> onValueChanged;

private:
    // The local positions of the content that leave no gap in the view.
    Rect Range() const;
    Vec2 Overshoot(Vec2 position) const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    void Glide();

    bool _dragging = false;
    Vec2 _grip;
    Vec2 _velocity;
    Vec2 _lastPosition;
};

}  // namespace Engine
