/*
 * Wires a test scene in which the open and close buttons at index i act on the panel at index i,
 * and all panels start hidden.
 */
#include "Module/Core/Scripts/BackKeySampleScene.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Core {

REGISTER_COMPONENT(BackKeySampleScene);

void BackKeySampleScene::Describe(Fields<BackKeySampleScene>& fields) {
    fields.Required("testPopups", &BackKeySampleScene::testPopups)
        .Required("popupOpenBtns", &BackKeySampleScene::popupOpenBtns)
        .Required("popupCloseBtns", &BackKeySampleScene::popupCloseBtns);
}

void BackKeySampleScene::OnCreate() {
    for (const Ref<GameObject>& popup : testPopups) popup->SetActive(false);
    // `i` is captured by value, so each handler keeps its own index; a button without a panel
    // makes testPopups.at throw when used.
    for (int i = 0; i < std::ssize(popupOpenBtns); ++i)
        popupOpenBtns[i]->onClick.Add(this, [this, i] { OpenTestPopup(i); });
    for (int i = 0; i < std::ssize(popupCloseBtns); ++i) {
        // A click can run this on release and again on completion; both runs set the same state.
        const Action close(this, [this, i] { CloseTestPopup(i); });
        popupCloseBtns[i]->onRelease.Add(close);
        // The back key completes a button without releasing it.
        popupCloseBtns[i]->onComplete.Add(close);
    }
}

}  // namespace Brelo::Module::Core
