/*
 * Looks up the link under a click and passes its id to the native bridge. A click beside the links
 * does nothing.
 */
#include "Module/Popup/Scripts/Types/RichTextHyperLink.h"

#include "Engine/Content/Fields.h"
#include "Module/Native/NativeManager.h"

namespace Brelo::Module::Popup {

REGISTER_COMPONENT(RichTextHyperLink);

void RichTextHyperLink::OnLoaded() {
    _text = GetComponent<Text>();
    // Failing at load lets the other methods use _text without a test.
    if (!_text) throw std::logic_error("needs a Text beside it");
    _text->raycastTarget = true;
}

void RichTextHyperLink::OnPointerClick(const PointerEvent& event) {
    if (const auto link = _text->LinkAt(event.world)) Native::NativeManager::NativeBridge().OpenWebView(*link);
}

}  // namespace Brelo::Module::Popup
