/*
 * Turns a row of star buttons into a rating. A press stores the index and repaints the row, and a
 * release raises onClickStar with the stored index, so _curSelectedStarIndex carries the choice
 * from one to the other.
 */
#include "Module/Popup/Scripts/Types/ReviewStar.h"

#include "Engine/Content/Fields.h"
#include "Module/Popup/Scripts/Utils/Margins.h"

namespace Brelo::Module::Popup {

REGISTER_COMPONENT(ReviewStar);

void ReviewStar::Describe(Fields<ReviewStar>& fields) {
    fields.Base<PopupBase>()
        .Required("backgroundImage", &ReviewStar::backgroundImage)
        .Required("startButtons", &ReviewStar::startButtons)
        .Required("titleText", &ReviewStar::titleText)
        .Required("starsRectTr", &ReviewStar::starsRectTr)
        .Required("colorStarSprite", &ReviewStar::_colorStarSprite)
        .Required("emptyStarSprite", &ReviewStar::_emptyStarSprite);
}

void ReviewStar::OnCreate() {
    PopupBase::OnCreate();
    for (int i = 0; i < std::ssize(startButtons); ++i) {
        startButtons[i]->activeSize = 1;
        startButtons[i]->onPress.Add(this, [this, i] { Select(i); });
        // Reads the stored index at release instead of capturing i. If SetEmptyStarSpirte clears
        // the selection while a star is held, listeners get kNoStar.
        startButtons[i]->onRelease.Add(this, [this] { onClickStar(_curSelectedStarIndex); });
    }
}

void ReviewStar::ResetPadding() {
    using namespace Margins;
    constexpr float kUnderStars = 68;
    const float height = kTop + titleText->RectTr().Height() + kGap + starsRectTr->Height() + kUnderStars;
    backgroundImage->RectTr().SetSize({starsRectTr->Width() + 2 * kSide, height});
    titleText->RectTr().SetAnchoredY(-kTop);
}

void ReviewStar::SetEmptyStarSpirte(Asset<Sprite> sprite) {
    _emptyStarSprite = std::move(sprite);
    // No index is at or below kNoStar, so this repaints the whole row with the new empty sprite.
    Select(kNoStar);
}

void ReviewStar::Select(int index) {
    _curSelectedStarIndex = index;
    UpdateStarImage(index);
}

// The end is included: 2 colours stars 0, 1 and 2. SetColorStarSprite does not repaint, so a new
// colour sprite shows after the next call of this method.
void ReviewStar::UpdateStarImage(int endIndex) {
    for (int i = 0; i < std::ssize(startButtons); ++i) {
        startButtons[i]->scaleTarget->sprite = i <= endIndex ? _colorStarSprite : _emptyStarSprite;
    }
}

}  // namespace Brelo::Module::Popup
