/*
 * Puts downloaded pictures and click actions on buttons. ImageUrlButton and FillCard both leave
 * their picture to ShowWebPicture, which goes through the web texture cache; FillCard dresses the
 * cards of LoopBanner and MoreAppList, and VisitStore handles the taps on them.
 */
#include "Module/CommonScene/Scripts/MoreApp/ImageUrlButton.h"

#include "Engine/Content/Fields.h"
#include "Engine/Ui/Text.h"
#include "Module/CommonScene/Scripts/Util/Shell.h"
#include "Module/Server/Scripts/WebTextureCache.h"

namespace Brelo::Module::CommonScene::MoreApp {

REGISTER_COMPONENT(ImageUrlButton);

void ImageUrlButton::Describe(Fields<ImageUrlButton>& fields) { REQUIRED_FIELDS(image); }

void ImageUrlButton::Init(const std::string& imgUrl, Action onInit, Action onClick) {
    Event<>& click = GetComponent<Button>()->onClick;
    // Init can be called again: without this, one tap would also run the earlier action.
    click.RemoveAll();
    click.Add(std::move(onClick));
    ShowWebPicture(image, imgUrl, std::move(onInit));
}

void ShowWebPicture(Ref<UiImage> image, const std::string& imgUrl, Action onArrived) {
    Server::WebTextureCache::Instance().GetSprite(imgUrl, {image, [=](Asset<Sprite> sprite) {
                                                               if (sprite) image->sprite = std::move(sprite);
                                                               // Runs with or without a picture, so a caller
                                                               // waiting on it is not held up by a missing one.
                                                               onArrived();
                                                           }});
}

Ref<RectTransform> FillCard(GameObject& card, const std::string& imgUrl, const std::string& caption, Action onClick) {
    // Adds without clearing, so card must be a fresh copy; a second call would leave two actions
    // on one tap.
    card.GetComponentInChildren<Button>(true)->onClick.Add(std::move(onClick));
    card.GetComponentInChildren<Text>(true)->SetText(caption);
    // The card's own image is its frame.
    ShowWebPicture(card.Child(0).GetComponentInChildren<UiImage>(true), imgUrl);
    return RectTransform::Of(card);
}

void VisitStore(const std::string& packageName, const std::string& entry, int home, int list, int banner) {
    Bridge().MoreApp(packageName);
    GameEntry(entry);
    Service().LogClickRequest(home, list, banner, 0, packageName);
}

}  // namespace Brelo::Module::CommonScene::MoreApp
