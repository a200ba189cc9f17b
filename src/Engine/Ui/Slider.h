#pragma once

#include "Engine/Ui/Control.h"

namespace Engine {

// A value along a bar. The fill spans that share of its parent's width and the handle stands at its end.
// A progress bar is a slider that is not interactable.
class Slider final : public Control, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft };

    static void Describe(Fields<Slider>& fields);

    Slider() { disabledColor = kWhite; }

    float Value() const { return _value; }
    // Clamped to the range; raises onValueChanged when it changes.
    void SetValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float maxValue);
    void SetDirection(Direction direction);

    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

private:
    void Show();

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    Direction _direction = Direction::LeftToRight;
};

}  // namespace Engine
