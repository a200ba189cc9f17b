/*
 * Shows the chosen option in a caption and builds the list out of ordinary objects each time it
 * opens. A click leads to Open, which lays a sheet over the canvas and puts a masked scroll view
 * on it with one button per option. A row's click closes the list and then sets the value. _list
 * stands for the open state, and destroying that one object takes the whole list with it.
 */
#include "Engine/Ui/Dropdown.h"

#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Mask.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/UiImage.h"

namespace Engine {
namespace {

constexpr Color kRowColor{1, 0.965f, 0.89f};
constexpr Color kChosenColor{1, 0.827f, 0.306f};

// The pivot goes midway between the anchors. Anchors (0, 1) and (1, 1) give (0.5, 1), so a row
// hangs from its parent's top edge and grows downwards.
RectTransform& AddRect(std::string name, GameObject& parent, RectTransform::Anchors anchors, Vec2 size) {
    RectTransform& rect = RectTransform::Of(GameObject::Create(std::move(name), &parent));
    rect.SetAnchors(anchors);
    rect.SetPivot((anchors.min + anchors.max) / 2.0f);
    rect.SetSizeDelta(size);
    return rect;
}

}  // namespace

REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Base<Control>()
        .Required("captionText", &Dropdown::captionText)
        .Optional("options", &Dropdown::_options)
        .Optional("value", &Dropdown::_value)
        .Optional("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    _value = 0;
    ShowCaption();
}

void Dropdown::SetValue(int value) {
    // With no options the upper limit is -1, so the outer max has to come last to leave 0.
    value = std::max(0, std::min(value, int(_options.size()) - 1));
    if (std::exchange(_value, value) == value) return;
    ShowCaption();
    onValueChanged(value);
}

void Dropdown::ShowCaption() { captionText->SetText(_options.empty() ? "" : _options.at(_value)); }

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (Interactable() && !_list && !_options.empty()) Open();
}

void Dropdown::Open() {
    // The list lies on a clear sheet over the whole canvas, so that a click anywhere else closes it.
    GameObject& canvas = Object().GetComponentInParent<Canvas>()->Object();
    RectTransform& sheet = AddRect("Dropdown List", canvas, {{0, 0}, {1, 1}}, {});
    _list = sheet.Object();
    _list->AddComponent<UiImage>().color = kClear;
    _list->AddComponent<Button>().onClick.Add(this, &Dropdown::Close);

    const RectTransform& own = RectTransform::Of(this);
    // Brings the dropdown's own box into the sheet's space, where the room below and above it can
    // be compared with the row heights.
    const Rect place = _list->ToWorld().Inverse() * own.WorldBounds();
    const float below = place.min.y - sheet.Bounds().min.y;
    const float above = sheet.Bounds().max.y - place.max.y;
    const float wanted = own.Height() * _options.size();
    // Opens downwards if everything fits there or if there is at least as much room as above. With
    // 200 wanted, 120 below and 300 above it opens upwards at 200; with only 100 above it opens
    // downwards at 120 and scrolls.
    const bool downwards = below >= std::min(wanted, above);
    const float height = std::min(wanted, downwards ? below : above);

    GameObject& view = AddRect("view", *_list, {}, {own.Width(), height}).Object();
    view.SetLocalPosition({place.Center().x, downwards ? place.min.y - height / 2 : place.max.y + height / 2});
    view.AddComponent<Mask>();
    // Keeps the full wanted height even when the view is shorter; the difference is what can be
    // scrolled.
    RectTransform& rows = AddRect("rows", view, {{0, 1}, {1, 1}}, {0, wanted});
    view.AddComponent<ScrollView>().content = rows;
    for (int i = 0; i < std::ssize(_options); ++i) AddRow(rows.Object(), i);
}

void Dropdown::AddRow(GameObject& rows, int index) {
    const float height = RectTransform::Of(this).Height();
    RectTransform& row = AddRect(_options[index], rows, {{0, 1}, {1, 1}}, {0, height});
    row.SetAnchoredY(-height * index);
    row.Object().AddComponent<UiImage>().color = index == _value ? kChosenColor : kRowColor;
    // Picking the row already chosen only closes the list, since SetValue returns early when
    // nothing changes.
    row.Object().AddComponent<Button>().onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
    Text& label = AddRect("label", row.Object(), {{0, 0}, {1, 1}}, {}).Object().AddComponent<Text>();
    label.fontSize = captionText->fontSize;
    label.minFontSize = label.fontSize / 2;
    label.SetText(_options[index]);
}

void Dropdown::Close() {
    if (_list) _list->Destroy();
}

}  // namespace Engine
