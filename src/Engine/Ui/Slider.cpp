/*
 * Keeps a value within a range and shows it through the anchors of the fill and the handle, so
 * both follow when the bar is resized. A press and a drag take the same path: the pointer's place
 * along the track becomes a value for SetValue, which clamps it, shows it and then reports a
 * change.
 */
#include "Engine/Ui/Slider.h"

#include "Engine/Content/Fields.h"

namespace Engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields<Slider>& fields) {
    fields.Base<Control>()
        .Optional("fillRect", &Slider::fillRect)
        .Optional("handleRect", &Slider::handleRect)
        .Optional("value", &Slider::_value)
        .Optional("minValue", &Slider::_minValue)
        .Optional("maxValue", &Slider::_maxValue)
        .Optional("direction", &Slider::_direction)
        .Optional("onValueChanged", &Slider::onValueChanged);
}

void Slider::OnEnable() {
    Control::OnEnable();
    Show();
}

void Slider::SetValue(float value) {
    value = std::max(_minValue, std::min(value, _maxValue));
    const bool changed = std::exchange(_value, value) != value;
    Show();
    if (changed) onValueChanged(value);
}

void Slider::SetMaxValue(float maxValue) {
    _maxValue = maxValue;
    // Clamps the present value again, so lowering the maximum can change it and raise the event.
    SetValue(_value);
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    Show();
}

void Slider::Show() {
    // An empty range counts as share 0, which avoids a division by zero.
    const float share = _maxValue > _minValue ? Clamp01((_value - _minValue) / (_maxValue - _minValue)) : 0;
    const float start = _direction == Direction::LeftToRight ? 0 : 1;
    // From right to left the start is 1, so a share of 0.3 ends at 0.7 and the fill spans 0.7 to
    // 1.
    const float end = std::abs(start - share);
    const auto span = [](RectTransform* rect, float from, float to) {
        if (rect) rect->SetAnchors({{from, rect->GetAnchors().min.y}, {to, rect->GetAnchors().max.y}});
    };
    span(fillRect, std::min(start, end), std::max(start, end));
    span(handleRect, end, end);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Interactable()) return;
    const RectTransform& track = RectTransform::Of(handleRect ? *handleRect->Object().Parent() : Object());
    if (track.Width() <= 0) return;
    // Falls outside 0 to 1 when the pointer leaves the track; SetValue clamps the outcome.
    const float along = (track.Object().ToLocal(event.world).x - track.Bounds().min.x) / track.Width();
    SetValue(Lerp(_minValue, _maxValue, _direction == Direction::LeftToRight ? along : 1 - along));
}

}  // namespace Engine
