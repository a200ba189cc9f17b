/*
 * Logs the text's preferred width in every update, and nothing while there is no text.
 */
#include "Module/CommonScene/Scripts/Util/TextEllipsis.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::CommonScene::MoreApp {

REGISTER_COMPONENT(TextEllipsis);

void TextEllipsis::OnUpdate() {
    if (textUI) Log::Debug("{}", textUI->PreferredSize().x);
}

}  // namespace Brelo::Module::CommonScene::MoreApp
