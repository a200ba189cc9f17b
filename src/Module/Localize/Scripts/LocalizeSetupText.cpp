/*
 * Sets font and words of the neighbouring text once, on creation, so the text table has to be
 * loaded by then.
 */
#include "Module/Localize/Scripts/LocalizeSetupText.h"

#include "Engine/Content/Fields.h"
#include "Module/Localize/Scripts/LocalizeResourceManager.h"

namespace Brelo::Module::Localize {

REGISTER_COMPONENT(LocalizeSetupText);

void LocalizeSetupText::Describe(Fields<LocalizeSetupText>& fields) { fields.Required("key", &LocalizeSetupText::key); }

void LocalizeSetupText::OnCreate() {
    Text* text = GetComponent<Text>();
    if (!text) return;
    LocalizeResourceManager::Instance().FitFont(*text);
    // An unknown key gives an empty string, which blanks the text.
    text->SetText(LocalizeResourceManager::Instance().GetStringByKey(key));
}

}  // namespace Brelo::Module::Localize
