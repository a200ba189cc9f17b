#pragma once

#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/Text.h"
#include "Module/Particle/Scripts/ParticlePrefabs.h"
#include "Module/Particle/Scripts/UIParticleController.h"

namespace Brelo::Module::Particle {

// The preview's two drop-downs: a group, then one of its effects.
class UISelectorController : public Component {
public:
    static void Describe(Fields<UISelectorController>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<Button> btnLink;
    Ref<Text> txtInfo;
    Ref<Dropdown> dropdownParent;
    Ref<Dropdown> dropdownChild;
    Ref<ParticlePrefabs> objPrefabs;
    Ref<UIParticleController> objUISelector;
    std::vector<std::string> arrStrParent{"--종류 선택--", "미니 파티클", "전체 파티클", "물 효과 파티클",
                                          "스터디 파티클"};

private:
    Constants::EPrefabsParticle Group() const { return static_cast<Constants::EPrefabsParticle>(_indexParent - 1); }
    void OnGroupChosen(int index);
    void OnEffectChosen(int index);

    int _indexParent = 0;
    int _indexChild = 0;
};

}  // namespace Brelo::Module::Particle
