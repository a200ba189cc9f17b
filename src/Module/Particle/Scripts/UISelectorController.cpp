#include "Module/Particle/Scripts/UISelectorController.h"

#include "Engine/Content/Fields.h"
#include "Engine/Host/Browser.h"
#include "Engine/Storage/Settings.h"

namespace Brelo::Module::Particle {

REGISTER_COMPONENT(UISelectorController);

void UISelectorController::Describe(Fields<UISelectorController>& fields) {
    using Self = UISelectorController;
    fields.Required("btnLink", &Self::btnLink).Required("txtInfo", &Self::txtInfo);
    fields.Required("dropdownParent", &Self::dropdownParent).Required("dropdownChild", &Self::dropdownChild);
    fields.Required("objPrefabs", &Self::objPrefabs).Required("objUISelector", &Self::objUISelector);
}

void UISelectorController::OnCreate() {
    dropdownParent->SetActive(false);
    dropdownChild->SetActive(false);
    objUISelector->SetActive(false);
}

void UISelectorController::OnFirstFrame() {
    dropdownParent->SetOptions(arrStrParent);
    dropdownParent->SetActive(true);
    dropdownParent->onValueChanged.Add(this, &UISelectorController::OnGroupChosen);
    dropdownChild->onValueChanged.Add(this, &UISelectorController::OnEffectChosen);
    btnLink->onClick.Add(this, [] { Browser::OpenUrl(Settings::Text("particle_notes_url")); });
}

void UISelectorController::OnGroupChosen(int index) {
    _indexParent = index;
    std::vector<std::string> names{arrStrParent.front()};
    for (const Prefab& prefab : objPrefabs->GetParticlePrefabs(Group())) names.push_back(prefab.Name());
    dropdownChild->SetOptions(std::move(names));
    dropdownChild->SetActive(index != 0);
    objUISelector->SetActive(index != 0);
    OnEffectChosen(0);
}

void UISelectorController::OnEffectChosen(int index) {
    using enum Constants::EPrefabsParticle;
    _indexChild = index;
    txtInfo->SetText("");
    if (_indexChild == 0) return objUISelector->MakeParticle({});
    if (Group() == Mini) txtInfo->SetText(Constants::MINI_INFO.at(_indexChild - 1));
    if (Group() == Full) txtInfo->SetText(Constants::FULL_IFNO.at(_indexChild - 1));
    objUISelector->MakeParticle(objPrefabs->GetParticlePrefabs(Group()).at(_indexChild - 1));
}

}  // namespace Brelo::Module::Particle
