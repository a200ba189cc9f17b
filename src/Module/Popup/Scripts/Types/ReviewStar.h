#pragma once

#include "Module/Popup/Scripts/Types/ClosablePopup.h"

namespace Brelo::Module::Popup {

// The rating request. Pressing a star colours the row up to it, and letting go reports it, counted from 0.
class ReviewStar : public ClosablePopup {
public:
    static constexpr int kNoStar = -1;

    static void Describe(Fields<ReviewStar>& fields);

    void OnCreate() override;
    void ResetPadding() override;
    void SetTitleText(const std::string& contents) override { titleText->SetText(contents); }

    // Also clears the selection.
    void SetEmptyStarSpirte(Asset<Sprite> sprite);
    void SetColorStarSprite(Asset<Sprite> sprite) { _colorStarSprite = std::move(sprite); }
    void AddListenerStar(Callback<int> callback) { onClickStar.Add(std::move(callback)); }
    int CurSelectedStarIndex() const { return _curSelectedStarIndex; }
    void UpdateStarImage(int endIndex);

    Ref<UiImage> backgroundImage;
    std::vector<Ref<Core::CustomUIButton>> startButtons;
    Ref<Text> titleText;
    Ref<RectTransform> starsRectTr;
    Event<int> onClickStar;

private:
    void Select(int index);

    Asset<Sprite> _colorStarSprite;
    Asset<Sprite> _emptyStarSprite;
    int _curSelectedStarIndex = kNoStar;
};

}  // namespace Brelo::Module::Popup
