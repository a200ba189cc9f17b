#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiImage.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::CommonScene::MoreApp {

// A button whose picture is downloaded. It keeps its own picture when none arrives.
class ImageUrlButton : public Component {
public:
    static void Describe(Fields<ImageUrlButton>& fields);

    void Init(const std::string& imgUrl, Action onInit, Action onClick);

    Ref<UiImage> image;
};

// Gives the image the picture when it arrives, if it is still there, and then calls onArrived.
void ShowWebPicture(Ref<UiImage> image, const std::string& imgUrl, Action onArrived = {});
// Fills in a copy of a banner's or an app's template, which holds one button, one image and one text.
Ref<RectTransform> FillCard(GameObject& card, const std::string& imgUrl, const std::string& caption, Action onClick);
// Opens another app's store page and records the tap. A 1 marks where it was.
void VisitStore(const std::string& packageName, const std::string& entry, int home, int list, int banner);

}  // namespace Brelo::Module::CommonScene::MoreApp
