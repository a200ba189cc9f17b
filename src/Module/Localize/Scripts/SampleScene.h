#pragma once

#include "Engine/Ui/InputField.h"
#include "Engine/Ui/UiImage.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Localize {

// Loads the pack, then looks up the text or picture whose name is typed.
class SampleScene : public Component {
public:
    static void Describe(Fields<SampleScene>& fields);
    void OnCreate() override { tempNextScene->SetActive(false); }
    void OnFirstFrame() override;
    void LoadStringFromInputField();
    void LoadTextureFromInputField();

    Ref<Text> resultText;
    Ref<InputField> inputFieldForString;
    Ref<UiImage> resultImage;
    Ref<InputField> inputFieldForTexture;
    Ref<GameObject> tempNextScene;
};

}  // namespace Brelo::Module::Localize
