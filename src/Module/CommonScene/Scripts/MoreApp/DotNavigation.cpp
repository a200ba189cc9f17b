/*
 * Keeps a row of toggles, one for each page, with one of them on; Init clears the old row first,
 * so it can be called again.
 */
#include "Module/CommonScene/Scripts/MoreApp/DotNavigation.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::CommonScene::MoreApp {

REGISTER_COMPONENT(DotNavigation);

void DotNavigation::Describe(Fields<DotNavigation>& fields) { REQUIRED_FIELDS(dotPrefab); }

void DotNavigation::Init(int count) {
    Clear();
    for (int i = 0; i < count; ++i) _toggleList.push_back(dotPrefab.Instantiate(this).GetComponent<Toggle>());
    On(0);
}

void DotNavigation::On(int idx) {
    // An idx outside the row turns every dot off.
    for (int i = 0; i < std::ssize(_toggleList); ++i) _toggleList[i]->SetOn(i == idx);
}

void DotNavigation::Clear() {
    for (const Ref<Toggle>& dot : std::exchange(_toggleList, {})) dot->Object().Destroy();
}

}  // namespace Brelo::Module::CommonScene::MoreApp
