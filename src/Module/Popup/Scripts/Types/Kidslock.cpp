/*
 * Asks for three coloured circles to be touched in a random order, as a gate for adults.
 * SetQuestion draws the order, writes it into the title and mixes the circles; touches are then
 * gathered until there are three. A right answer calls the success callback, while a wrong one
 * shakes the popup and asks anew, until the tries run out. A question must be set before touches
 * count.
 */
#include "Module/Popup/Scripts/Types/Kidslock.h"

#include "Engine/Content/Fields.h"
#include "Engine/Text/Arabic.h"
#include "Module/Localize/Scripts/LocalizeResourceManager.h"
#include "Module/Popup/Scripts/Utils/Margins.h"

namespace Brelo::Module::Popup {
namespace {
constexpr int kColours = 3;
constexpr int kShuffles = 10;
constexpr int kTries = 3;
}  // namespace

REGISTER_COMPONENT(Kidslock);

void Kidslock::Describe(Fields<Kidslock>& fields) {
    fields.Base<PopupBase>()
        .Required("backgroundImage", &Kidslock::backgroundImage)
        .Required("titleText", &Kidslock::titleText)
        .Required("circle1Button", &Kidslock::circle1Button)
        .Required("circle2Button", &Kidslock::circle2Button)
        .Required("circle3Button", &Kidslock::circle3Button)
        .Required("buttonsRect", &Kidslock::buttonsRect);
}

// Index 0 is yellow, 1 green and 2 blue, matching the names in SetQuestion; at() throws for any
// other index.
Core::CustomUIButton& Kidslock::Circle(int index) const {
    return *std::array{circle1Button, circle2Button, circle3Button}.at(index);
}

void Kidslock::OnCreate() {
    PopupBase::OnCreate();
    ResetPadding();
    for (int i = 0; i < kColours; ++i) Circle(i).onRelease.Add(this, [this, i] { OnTouchColorButton(Circle(i), i); });
}

// The panel's size comes from the title's, so a title of another size needs this again.
void Kidslock::ResetPadding() {
    using namespace Margins;
    RectTransform& title = titleText->RectTr();
    const float aboveCircles = kTop + title.Height() + kGap;
    backgroundImage->RectTr().SetSize({title.Width() + 2 * kSide, aboveCircles + buttonsRect->Height() + kBottom});
    title.SetAnchoredY(-kTop);
    buttonsRect->SetAnchoredY(-aboveCircles);
}

// Takes copies, because ResetQuestion passes the very fields assigned here. The pattern is stored
// unfilled for the next question.
void Kidslock::SetQuestion(std::string contents, std::string yellow, std::string green, std::string blue) {
    _contents = contents;
    _yellow = yellow;
    _green = green;
    _blue = blue;

    _correctList = {0, 1, 2};
    // Swaps each place in turn with a random one, so the list still holds 0, 1 and 2 once each.
    for (int i = 0; i < kShuffles; ++i) std::swap(Random::Pick(_correctList), _correctList[i % kColours]);
    // With _correctList {2, 0, 1} the title asks for blue, yellow, green.
    const auto asked = [&](int place) { return std::array{yellow, green, blue}[_correctList[place]]; };
    const std::string question = fmt::format(fmt::runtime(contents), asked(0), asked(1), asked(2));
    titleText->SetText(Localize::LocalizeResourceManager::Instance().isUseArabic ? ShapeArabic(question) : question);

    _touchList.clear();
    // Mixes the order of the circles among their siblings; each keeps its index and colour.
    for (int i = 0; i < kShuffles; ++i) Circle(Random::Int(0, kColours)).Object().SetSiblingIndex(0);
}

void Kidslock::ResetQuestion() {
    for (int i = 0; i < kColours; ++i) {
        Circle(i).PlayedOnce = false;
        Circle(i).scaleTarget->color = ACTIVE_COLOR;
    }
    SetQuestion(_contents, _yellow, _green, _blue);
}

void Kidslock::OnTouchColorButton(Core::CustomUIButton& btn, int index) {
    // Ignores touches before the first question and during the shake, which would otherwise add to
    // a list already judged.
    if (_correctList.empty() || _shake.IsPlaying()) return;
    btn.scaleTarget->color = INACTIVE_COLOR;
    _touchList.push_back(index);
    if (_touchList.size() != kColours) return;
    if (IsEqualList(_touchList, _correctList)) return _successCallback(*this);

    // Takes 0.3 seconds and ends at local x 0, where the popup is expected to rest.
    _shake = Sequence(this)
                 .SetEase(Ease::Linear)
                 .Append(Tweens::LocalMoveX(this, -10, 0.05f))
                 .Append(Tweens::LocalMoveX(this, 10, 0.1f))
                 .Append(Tweens::LocalMoveX(this, -10, 0.1f))
                 .Append(Tweens::LocalMoveX(this, 0, 0.05f))
                 .OnComplete(this, &Kidslock::OnWrongAnswerShaken);
}

void Kidslock::OnWrongAnswerShaken() {
    // The first and second wrong answers bring a new question; the third ends the lock through the
    // exit button's own completion.
    if (++_wrongCount < kTries) return ResetQuestion();
    exitButton->onComplete();
}

}  // namespace Brelo::Module::Popup
