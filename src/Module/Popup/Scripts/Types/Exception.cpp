/*
 * Registers the exception popup, whose layout keeps no extra room under the title.
 */
#include "Module/Popup/Scripts/Types/Exception.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Popup {

REGISTER_COMPONENT(Exception);

void Exception::ResetPadding() { LayOut(0); }

}  // namespace Brelo::Module::Popup
