#pragma once

#include "Engine/Ui/Button.h"
#include "Module/Core/Scripts/CustomUIButton.h"

namespace Brelo::Module::Core {

// Opens and closes a few panels, to try the back key on.
class BackKeySampleScene : public Component {
public:
    static void Describe(Fields<BackKeySampleScene>& fields);
    void OnCreate() override;
    void OpenTestPopup(int index) { testPopups.at(index)->SetActive(true); }
    void CloseTestPopup(int index) { testPopups.at(index)->SetActive(false); }

    std::vector<Ref<GameObject>> testPopups;
    std::vector<Ref<Button>> popupOpenBtns;
    std::vector<Ref<CustomUIButton>> popupCloseBtns;
};

}  // namespace Brelo::Module::Core
