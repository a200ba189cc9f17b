#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_04_Infection {

// An infected spot of the gum, with the warning mark over it and the close-up in which it is treated.
class Infection : public Component {
public:
    static void Describe(Fields<Infection>& fields);
    void OnCreate() override;

    // The action runs once the close-up has opened.
    void StartInfection(Action popupEnd);
    void EndInfection();

    Ref<GameObject> worldInfection;
    Ref<IngamePopUp> infectionPopup;
    Ref<GameObject> exclamation;
    Asset<Atlas> cureAtlas;

private:
    Routine CStartInfection();

    Action _popupEnd;
    Tween _exclamationPulse;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_04_Infection
