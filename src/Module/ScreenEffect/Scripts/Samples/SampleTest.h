#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Dropdown.h"
#include "Module/ScreenEffect/Scripts/ScreenData.h"

namespace Brelo::Module::ScreenEffect {

// Moves between the three sample scenes with the effect picked in the drop-down.
class SampleTest : public Component {
public:
    static void Describe(Fields<SampleTest>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;

    std::vector<std::string> sampleSceneNames{"SampleScene1", "SampleScene2", "SampleScene3"};
    Ref<Button> prevButton;
    Ref<Button> nextButton;
    Ref<Dropdown> dropdown;

private:
    void MoveTo(int index);
};

}  // namespace Brelo::Module::ScreenEffect
