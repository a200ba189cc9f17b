#pragma once

#include "Module/Popup/Scripts/Types/ClosablePopup.h"

namespace Brelo::Module::Popup {

// Asks a grown-up to touch three circles in an order given in words. A wrong answer shakes the popup and brings a new
// question, and the third closes it. After a right answer it is for the caller to close it.
class Kidslock : public ClosablePopup {
public:
    static constexpr Color ACTIVE_COLOR{1, 1, 1, 1};
    static constexpr Color INACTIVE_COLOR{0.75f, 0.75f, 0.75f, 1};

    static void Describe(Fields<Kidslock>& fields);

    void OnCreate() override;
    void ResetPadding() override;

    // The contents have {0}, {1} and {2} for the colours in the order asked.
    void SetQuestion(std::string contents, std::string yellow, std::string green, std::string blue);
    void ResetQuestion();
    void SetCircle1Sprite(Asset<Sprite> sprite) { circle1Button->scaleTarget->sprite = std::move(sprite); }
    void SetCircle2Sprite(Asset<Sprite> sprite) { circle2Button->scaleTarget->sprite = std::move(sprite); }
    void SetCircle3Sprite(Asset<Sprite> sprite) { circle3Button->scaleTarget->sprite = std::move(sprite); }
    // Replaces the one given before.
    void AddListenerSuccess(PopupCallback successCallback) { _successCallback = std::move(successCallback); }
    // Yellow is 0, green 1 and blue 2.
    void OnTouchColorButton(Core::CustomUIButton& btn, int index);
    static bool IsEqualList(const std::vector<int>& a, const std::vector<int>& b) { return a == b; }

    Ref<UiImage> backgroundImage;
    Ref<Text> titleText;
    Ref<Core::CustomUIButton> circle1Button;
    Ref<Core::CustomUIButton> circle2Button;
    Ref<Core::CustomUIButton> circle3Button;
    Ref<RectTransform> buttonsRect;

private:
    Core::CustomUIButton& Circle(int index) const;
    void OnWrongAnswerShaken();

    std::vector<int> _correctList;
    std::vector<int> _touchList;
    int _wrongCount = 0;
    PopupCallback _successCallback;
    std::string _contents;
    std::string _yellow;
    std::string _green;
    std::string _blue;
    Tween _shake;
};

}  // namespace Brelo::Module::Popup
