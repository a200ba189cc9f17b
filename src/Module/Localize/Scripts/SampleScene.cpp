/*
 * Tries out the localization: the first frame starts the pack's loading, and its result loads a
 * text table and reveals the next object. The two LoadFromInputField-style methods, registered by
 * name in Describe, look up what was typed and show it.
 */
#include "Module/Localize/Scripts/SampleScene.h"

#include "Engine/Content/Fields.h"
#include "Module/Localize/Scripts/LocalizeResourceManager.h"

namespace Brelo::Module::Localize {

// Registered under a name other than the class's own, and scene data has to use that one.
REGISTER_COMPONENT_AS(SampleScene, "LocalizeSampleScene");

void SampleScene::Describe(Fields<SampleScene>& fields) {
    fields.Required("resultText", &SampleScene::resultText)
        .Required("inputFieldForString", &SampleScene::inputFieldForString)
        .Required("resultImage", &SampleScene::resultImage)
        .Required("inputFieldForTexture", &SampleScene::inputFieldForTexture)
        .Required("tempNextScene", &SampleScene::tempNextScene)
        .Method("LoadStringFromInputField", &SampleScene::LoadStringFromInputField)
        .Method("LoadTextureFromInputField", &SampleScene::LoadTextureFromInputField);
}

void SampleScene::OnFirstFrame() {
    // The outcome is not looked at: without a pack the table call does nothing, and the next
    // object is still activated.
    const auto onResult = [this] {
        LocalizeResourceManager::Instance().LoadTextDataFromBundle("text_sample");
        tempNextScene->SetActive(true);
    };
    LocalizeResourceManager::Instance().LoadBundleProcess({}, {this, onResult});
}

void SampleScene::LoadStringFromInputField() {
    resultText->SetText(LocalizeResourceManager::Instance().GetStringByKey(inputFieldForString->GetText()));
}

void SampleScene::LoadTextureFromInputField() {
    resultImage->sprite = LocalizeResourceManager::Instance().GetSpriteByName(inputFieldForTexture->GetText());
    // Comes after the assignment because the native size is that of the new sprite.
    resultImage->SetNativeSize();
}

}  // namespace Brelo::Module::Localize
