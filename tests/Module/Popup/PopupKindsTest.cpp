/*
 * Opens the separate kinds of popup through their builders and works them as a player would, by
 * taps, presses and typed text at real positions on the screen. Callbacks made by `Note` add words
 * to `heard`, so that one list shows which callbacks ran, in what order and how often. Most tests
 * call `PopIn` before they tap, since a popup is still moving when it has just been created. The
 * kids' lock has a fixture of its own, which opens the popup in its constructor.
 */
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Browser.h"
#include "Engine/Input/Input.h"
#include "Module/Popup/Scripts/Types/Image4Button.h"
#include "Module/Popup/Scripts/Types/Kidslock.h"
#include "Module/Popup/Scripts/Types/PrivacyPolicy.h"
#include "Module/Popup/Scripts/Types/ReviewInput.h"
#include "Module/Popup/Scripts/Types/ReviewStar.h"
#include "Module/Popup/Scripts/Types/Setting.h"
#include "PopupTest.h"

namespace Brelo::Module::Popup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PopupKindsTest = PopupTest;

TEST_F(PopupKindsTest, APanelGrowsWithItsTitle) {
    const Ref<PanelPopup> popup = Builders().CreateNotificationOrNull("a\nb", "OK", {})->GetComponent<PanelPopup>();
    const auto measure = [&] {
        // Two steps let the layout take in the new text before anything is measured.
        Step(2);
        return glm::vec3(popup->titleText->RectTr().Height(), popup->backgroundImage->RectTr().Height(),
                         RectTransform::Of(popup->confirmButton).AnchoredPosition().y);
    };
    const glm::vec3 before = measure();
    // The panel's height is the title, the button and a fixed 162 for the rest.
    EXPECT_NEAR(before.y, before.x + RectTransform::Of(popup->confirmButton).Height() + 162, 0.01);
    popup->SetTitleText("a\nb\nc");
    const glm::vec3 growth = measure() - before;
    EXPECT_GT(growth.x, 20);
    EXPECT_NEAR(growth.y, growth.x, 0.01);
    // The panel grows from its middle, half upwards and half downwards. With a title 40 higher,
    // the panel is 40 higher and the button sits 20 lower.
    EXPECT_NEAR(growth.z, -growth.x / 2, 0.01);
}

TEST_F(PopupKindsTest, WhateverTheServiceSendsTheButtonsStayWithinReach) {
    Screen::SetSize(1024, 768);
    std::string flood = "<size=900>";
    for (int i = 0; i < 300; ++i) flood += "Many words in a line of a long notice\n";
    const auto picture = [](int w, int h) { return Sprite::FromTexture(Texture::FromImage(Image(w, h))); };
    // Contents far too large, or next to nothing. They are held as functions, so that a popup
    // opens only when its turn comes and the one before has closed.
    const std::function<Ref<PopupBase>()> cases[] = {
        [&] { return Builders().CreateNotificationOrNull(flood, flood, Note("button")); },
        [&] { return Builders().CreateServiceExceptionOrNull(std::string(5000, 'W'), "OK", Note("button")); },
        [&] { return Builders().CreateHomeOrNull("a\nb\nc\nd", "e\nf", "OK", Note("button")); },
        [&] { return Builders().CreateAdvertisementOrNull(picture(2048, 2048), flood, "Go", Note("button")); },
        [&] { return Builders().CreateAffiliateOrNull(picture(2048, 8), flood, Note("button")); },
        [&] { return Builders().CreateAffiliateOrNull(picture(1, 1), "", Note("button")); },
        [&] { return Builders().CreateAffiliateOrNull(nullptr, "Go", Note("button")); },
    };
    for (const auto& open : cases) {
        // The distance from the start of the array is the number of the case, shown when a check
        // fails.
        SCOPED_TRACE(&open - cases);
        const Ref<ConfirmPopup> popup = open()->GetComponent<ConfirmPopup>();
        PopIn();
        // Only popups with a picture have this child. A frame that stays the same when the picture
        // is included already holds all of it.
        if (GameObject* picture = popup->Object().Find("download")) {
            const Rect frame = RectTransform::Of(popup->Object().Find("background")).WorldBounds();
            EXPECT_EQ(frame.Including(RectTransform::Of(picture).WorldBounds()), frame);
        }
        const Rect view = Camera::Main()->View();
        // Confirm is tapped first and exit second; between them they must be heard once and leave
        // no popup open.
        for (const auto& button : {popup->confirmButton, popup->exitButton}) {
            EXPECT_EQ(view.Including(button->scaleTarget->Bounds()), view) << button->Name();
            TapOn(button);
        }
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("button"));
        ASSERT_EQ(Popups().ActiveCount(), 0);
    }
}

TEST_F(PopupKindsTest, StarsColourOnThePressAndReportOnTheRelease) {
    std::vector<int> ratings;
    const Callback<int> onStar{this, [&](int star) { ratings.push_back(star); }};
    const Ref<ReviewStar> popup = Builders().CreateReviewStarOrNull("Rate", onStar)->GetComponent<ReviewStar>();
    // Draws the row as text, a star for a coloured button and a dash for a plain one, so a failure
    // shows the whole row at once.
    const auto row = [&] {
        std::string stars;
        for (const auto& star : popup->startButtons)
            stars += star->scaleTarget->sprite->name == "star_color" ? '*' : '-';
        return stars;
    };
    PopIn();
    // The finger stays down here: pressing the third star colours it and the two before it, but
    // reports nothing yet.
    Press(popup->startButtons[2]->Position());
    EXPECT_EQ(row(), "***--");
    EXPECT_THAT(ratings, IsEmpty());
    Release();
    TapOn(popup->startButtons[0]);
    EXPECT_EQ(row(), "*----");
    // Ratings count from zero, so the third star is 2 and the first is 0.
    EXPECT_THAT(ratings, ElementsAre(2, 0));
}

TEST_F(PopupKindsTest, AReviewNeedsWordsAndHasAtMostFiveLines) {
    const PopupCallback onSend{this, [this](PopupBase& popup) { heard.push_back(popup.inputedText); }};
    const Ref<ReviewInput> popup =
        Builders().CreateReviewInputOrNull("", "Send", "", onSend)->GetComponent<ReviewInput>();
    // The tap gives the field the focus, without which the posted text would not reach it.
    const auto type = [&](const std::string& text) {
        TapOn(popup->contentsInput);
        Input::PostText(text);
        Step(2);
    };
    PopIn();
    // A space, a line break and a wide space are three characters, though five bytes in UTF-8. The
    // counter shows 3, but a text of blanks alone is not sent.
    type(" \n\u3000");
    TapOn(popup->confirmButton);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(popup->textLimitText->GetText(), "3/200");

    // This fills the five lines allowed. Typing a line break and a 6 must then change nothing: the
    // 6 may not slip onto the end of the fifth line either.
    popup->contentsInput->SetText("1\n2\n3\n4\n좋아");
    type("\n6");
    TapOn(popup->confirmButton);
    EXPECT_THAT(heard, ElementsAre("1\n2\n3\n4\n좋아"));
}

TEST_F(PopupKindsTest, SettingsCallTheirOwnButtonsAndCloseUpRoundAHiddenOne) {
    const Ref<Setting> popup = Builders()
                                   .CreateSettingOrNull("a", "b", "c", Note("like"), Note("privacy"), Note("consent"))
                                   ->GetComponent<Setting>();
    PopIn();
    // None of the three buttons may close the popup, or the later ones could not be heard.
    for (const auto& button : {popup->likeButton, popup->privacyButton, popup->gdprSettingButton}) TapOn(button);
    EXPECT_THAT(heard, ElementsAre("like", "privacy", "consent"));
    const float height = popup->backgroundImage->RectTr().Height();
    // The layout must close the gap: the panel loses more than 100 in height, not just the
    // button's picture.
    popup->GdprSettingButtonSetActive(false);
    Step(2);
    EXPECT_LT(popup->backgroundImage->RectTr().Height(), height - 100);
}

TEST_F(PopupKindsTest, TheChooserMarksOnePicture) {
    const Ref<Image4Button> popup = Popups().CreatePopup(EType::Image4Button)->GetComponent<Image4Button>();
    popup->Check(1);
    std::vector<int> chosen;
    // Added after Check(1), so that `chosen` holds only what the tap reports.
    popup->onClickButton.Add(this, [&](int index) { chosen.push_back(index); });
    PopIn();
    EXPECT_TRUE(popup->imageButtons[1].check->IsRunning());
    TapOn(popup->imageButtons[3].button);
    EXPECT_THAT(chosen, ElementsAre(3));
    // The tap on 3 must also unmark 1, which was checked beforehand.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(popup->imageButtons[i].check->IsRunning(), i == 3);
        EXPECT_EQ(popup->imageButtons[i].dim->IsRunning(), i == 3);
    }
}

TEST_F(PopupKindsTest, ALinkOfThePrivacyNoticeOpensItsPage) {
    Browser::Opening().Add(this, [this](const std::string& url) { heard.push_back(url); });
    const Ref<PrivacyPolicy> popup =
        Builders()
            .CreatePrivacyPolicyOrNull("Notice", R"(read <link="https://a.example/?b=1">the terms</link> now)", "OK",
                                       {})
            ->GetComponent<PrivacyPolicy>();
    PopIn();
    const Rect area = popup->subTitleText->RectTr().WorldBounds();
    // The corner of the text lies outside the link and must open nothing; the centre falls on the
    // link, which has words on both sides.
    Tap(area.min + 0.1f);
    Tap(area.Center());
    EXPECT_THAT(heard, ElementsAre("https://a.example/?b=1"));
}

// Holds an open kids' lock whose three colours are named by single letters, so that the title
// itself, such as "gyb", can be handed to `Touch` as the right answer.
class KidslockTest : public PopupTest {
protected:
    KidslockTest() {
        gate = Builders().CreateKidslockOrNull("{0}{1}{2}", "y", "g", "b", Note("success"))->GetComponent<Kidslock>();
        gate->SetExitButton(Note("exit"));
        PopIn();
    }
    void Touch(std::string colours) {
        for (const char colour : colours) {
            TapOn(colour == 'y' ? gate->circle1Button : colour == 'g' ? gate->circle2Button : gate->circle3Button);
        }
    }
    void AnswerWrongly() {
        // A question has each colour once, so the same one three times is wrong whatever was
        // asked.
        Touch("yyy");
        Touch("g");  // Lost in the shake.
        // Waits until the shake is over, since touches made during it do not count.
        StepSeconds(0.4);
    }

    Ref<Kidslock> gate;
};

TEST_F(KidslockTest, TheRightOrderSucceedsOnceEvenAfterTwoWrongOnes) {
    AnswerWrongly();
    AnswerWrongly();
    // The circles must be back in their active colour before the next try.
    EXPECT_EQ(gate->circle1Button->scaleTarget->color, Kidslock::ACTIVE_COLOR);
    Touch(gate->titleText->GetText());
    // A further answer after the right one must not report success a second time; the lock also
    // stays open, as success does not close it.
    Touch("ygb");
    StepSeconds(1);
    EXPECT_THAT(heard, ElementsAre("success"));
    EXPECT_TRUE(gate);
}

TEST_F(KidslockTest, TheThirdWrongAnswerClosesIt) {
    // Two wrong answers are forgiven, as the test above shows; the third calls the exit callback
    // and closes the popup.
    for (int i = 0; i < 3; ++i) AnswerWrongly();
    EXPECT_THAT(heard, ElementsAre("exit"));
    EXPECT_EQ(Popups().ActiveCount(), 0);
}

TEST_F(KidslockTest, EveryOrderIsAskedAndEveryArrangementShown) {
    std::set<std::string> questions;
    std::set<std::pair<int, int>> arrangements;
    for (int i = 0; i < 100; ++i) {
        // With six equally likely orders, 100 draws would miss one of them about 7 times in 100
        // million.
        gate->ResetQuestion();
        questions.insert(gate->titleText->GetText());
        // The places of two circles settle the third, so the pairs tell all 3! = 6 arrangements
        // apart.
        arrangements.emplace(gate->circle1Button->Object().SiblingIndex(),
                             gate->circle2Button->Object().SiblingIndex());
    }
    // A set is sorted, so the orders are listed alphabetically.
    EXPECT_THAT(questions, ElementsAre("bgy", "byg", "gby", "gyb", "ybg", "ygb"));
    EXPECT_EQ(arrangements.size(), 6);
}

}  // namespace
}  // namespace Brelo::Module::Popup
