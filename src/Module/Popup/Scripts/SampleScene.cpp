/*
 * Wires test buttons to handlers that open popups in two ways: straight from PopupManager by kind,
 * or through the builders of PopupExtension with sample texts. On creation each list of handlers
 * is paired by position with the list of buttons set in the scene. The handlers then hang logging
 * callbacks on the popup they open, so that creation, clicks and closing can be followed in the
 * log. One handler chains several popups on track 0 to show replacing and rewinding.
 */
#include "Module/Popup/Scripts/SampleScene.h"

#include "Engine/Content/Fields.h"
#include "Module/Popup/Scripts/Types/Image4Button.h"
#include "Module/Popup/Scripts/Types/Toast.h"

namespace Brelo::Module::Popup {
namespace {
PopupExtension& Builders() { return PopupManager::Instance().Extension(); }
}  // namespace

// Registered under another name than the class has, so scene content must use "PopupSampleScene".
REGISTER_COMPONENT_AS(SampleScene, "PopupSampleScene");

// The toast handler is offered by name because none of the handler lists below holds it.
void SampleScene::Describe(Fields<SampleScene>& fields) {
    fields.Optional("isAutoHideTestButton", &SampleScene::isAutoHideTestButton)
        .Required("testUICanvas", &SampleScene::testUICanvas)
        .Required("adsTestSpr", &SampleScene::adsTestSpr)
        .Optional("simpleTestButtons", &SampleScene::simpleTestButtons)
        .Optional("extensionTestButtons", &SampleScene::extensionTestButtons)
        .Optional("trackTestButtons", &SampleScene::trackTestButtons)
        .Method("OnClickToast", &SampleScene::OnClickToast);
}

void SampleScene::OnCreate() {
    EndrollDefaultFuntionEvents();
    EndrollExtensionFunctionEvents();
    EndrollTrackFunctioEvents();
}

// Checked on each update, so the test buttons come back once the last popup is gone. A toast does
// not hide them, since it is not counted.
void SampleScene::OnUpdate() {
    if (isAutoHideTestButton) testUICanvas->SetActive(PopupManager::Instance().ActiveCount() == 0);
}

// The order here must be that of simpleTestButtons in the scene: the first button opens
// SimpleOneButton and the tenth closes the newest popup.
void SampleScene::EndrollDefaultFuntionEvents() {
    _simpleTestCallbackList = {
        &SampleScene::OnClickSimpleOneButton, &SampleScene::OnClickException,   &SampleScene::OnClickAdvertisement,
        &SampleScene::OnClickReviewStar,      &SampleScene::OnClickReviewInput, &SampleScene::OnClickKidslock,
        &SampleScene::OnClickSetting,         &SampleScene::OnClickHome,        &SampleScene::OnClickImage4Button,
        &SampleScene::OnDestroyPopup,
    };
    Wire(simpleTestButtons, _simpleTestCallbackList);
}

// As above, the order must match extensionTestButtons, eleven entries in all.
void SampleScene::EndrollExtensionFunctionEvents() {
    _extensionTestCallbackList = {
        &SampleScene::OnClickExtensionInternetException,
        &SampleScene::OnClickExtensionRPCException,
        &SampleScene::OnClickExtensionServiceException,
        &SampleScene::OnClickExtensionNotification,
        &SampleScene::OnClickExtensionAdvertisement,
        &SampleScene::OnClickExtensionReviewStar,
        &SampleScene::OnClickExtensionReviewInput,
        &SampleScene::OnClickExtensionKidslock,
        &SampleScene::OnClickExtensionSetting,
        &SampleScene::OnClickExtensionAppExit,
        &SampleScene::OnClickExtensionHome,
    };
    Wire(extensionTestButtons, _extensionTestCallbackList);
}

void SampleScene::EndrollTrackFunctioEvents() {
    _trackTestCallbackList = {&SampleScene::OnClickSettingTrack0};
    Wire(trackTestButtons, _trackTestCallbackList);
}

// Stops at the end of the shorter list: with 12 buttons and 10 handlers, the last two buttons get
// none, and with 8 buttons the last two handlers go unused.
void SampleScene::Wire(const std::vector<Ref<Button>>& buttons, const Demos& demos) {
    for (size_t i = 0; i < std::min(buttons.size(), demos.size()); ++i) buttons[i]->onClick.Add(this, demos[i]);
}

// Builds the log lines from the name of the kind, so Home logs "OnClickHome onCreateed" and later
// "OnClickHome onDestroyed". The result is used without a null check, so the type must be one the
// manager has a prefab for, as it is for each caller here.
Ref<PopupBase> SampleScene::OpenRaw(EType type, int track, bool canRewind) {
    const std::string demo = "OnClick" + EnumName(type);
    const Ref<PopupBase> popup =
        PopupManager::Instance().CreatePopup(type, Say(demo + " onCreateed"), track, canRewind);
    popup->SetExitButton(Say("Click exit button"));
    popup->onDestroyed.Add(Say<Action>(demo + " onDestroyed"));
    return popup;
}

void SampleScene::OnClickImage4Button() {
    // Listens only to the index; the dimming and ticking is done by the popup before it reports.
    OpenRaw(EType::Image4Button)->GetComponent<Image4Button>()->onClickButton.Add(this, [](int index) {
        Log::Debug("Clicked image button {}", index);
    });
}

void SampleScene::OnClickExtensionInternetException() {
    Builders().CreateInternetExceptionOrNull("인터넷 연결 실패", "확인", Say("clicked button"));
}

void SampleScene::OnClickExtensionRPCException() {
    Builders().CreateRPCExceptionOrNull("RPC Error", "확인", Say("clicked button"));
}

void SampleScene::OnClickExtensionServiceException() {
    Builders().CreateServiceExceptionOrNull("서비스 에러", "확인", Say("clicked button"));
}

void SampleScene::OnClickExtensionNotification() {
    Builders().CreateNotificationOrNull("공지입니다 \n첫번째 ---- \n두번째 ----", "확인", Say("clicked button"));
}

void SampleScene::OnClickExtensionAdvertisement() {
    Builders().CreateAdvertisementOrNull(adsTestSpr, "팝업에 노출될 텍스트 내용", "앱 이동", Say("clicked button"));
}

// The action is captured by copy, since a star is touched long after this call has returned.
// Indexes start at 0, so index 4 is logged as 5.
void SampleScene::OpenReviewStar(int track, Action afterStar) {
    const auto onStar = [afterStar](int index) {
        Log::Debug("start : {}", index + 1);
        afterStar();
    };
    Builders().CreateReviewStarOrNull("리뷰 남겨 주실꺼죠?", {this, onStar}, track);
}

// Returns the popup so that the track demo can listen for its closing. The send callback takes the
// popup as its argument, because the typed text can be read only then.
Ref<PopupBase> SampleScene::OpenReviewInput(int track, bool canRewind) {
    const auto onSend = [](PopupBase& popup) {
        Log::Debug("clicked button");
        Log::Debug("send message : {}", popup.inputedText);
    };
    return Builders().CreateReviewInputOrNull("리뷰 남겨 써주실꺼죠?", "보내기", "내용입력", {this, onSend}, track,
                                              canRewind);
}

// Kidslock only reports success and stays open, so the callback has to close it. DestroyPopup
// takes the newest popup, which is the lock as long as nothing was opened over it. The three
// places in the text are filled with the colours in the order to be touched.
void SampleScene::OnClickExtensionKidslock() {
    const auto onSuccess = [this] {
        Log::Debug("success");
        OnDestroyPopup();
    };
    Builders()
        .CreateKidslockOrNull("부모님 확인 받으세요\n[{0} → {1} → {2}]", "노랑", "초록", "파랑", {this, onSuccess})
        ->onDestroyed.Add(Say<Action>("destroy"));
}

void SampleScene::OnClickExtensionSetting() {
    // The numbers in the log lines tell the three buttons apart.
    Builders().CreateSettingOrNull("좋아요", "개인정보", "동의취소", Say("clicked button2"), Say("clicked button3"),
                                   Say("clicked button4"));
}

void SampleScene::OnClickExtensionAppExit() {
    Builders().CreateAppExitOrNull("앱 나갈꺼야?1", "네", Say("clicked button"));
}

void SampleScene::OnClickExtensionHome() {
    // The smaller second line is made with a size tag inside the same text.
    Builders().CreateHomeOrNull("앱 나갈꺼야? 정말 나갈건가요?\n<size=20>(게임이 새로 시작돼요!)</size>", "", "응",
                                Say("clicked button"));
}

// Settings lead to the stars and then to the written review, or to a blank popup, all on track 0.
// A popup opened while the settings are the newest hides them instead of closing them. They are
// marked as able to rewind, so closing the blank popup shows them again. The steps are written
// last first, because each lambda captures the one that follows it.
void SampleScene::OnClickSettingTrack0() {
    const auto onStar = [this] { OpenReviewInput(0, true)->onDestroyed.Add(Say<Action>("ReviewInput onDestroyed")); };
    const auto onLike = [this, onStar] {
        Log::Debug("clicked 좋아요 button");
        OpenReviewStar(0, {this, onStar});
    };
    // Keeps the label as a bare pointer, so pass string literals, which last as long as the
    // program.
    const auto openBlank = [this](const char* label) {
        return PopupCallback(this, [this, label] {
            Log::Debug("clicked {} button", label);
            OpenRaw(EType::SimpleOneButton, 0, true);
        });
    };
    Builders().CreateSettingOrNull("좋아요", "개인정보", "동의취소", {this, onLike}, openBlank("개인정보"),
                                   openBlank("동의취소"), 0, true);
}

void SampleScene::OnClickToast() {
    static constexpr std::array kMessages{"포무루 여름휴가에 오신 걸 진심으로 정말로 환영합니다아~~",
                                          "리뷰 감사합니다.", "포무루 월드와 함께 라면~"};
    PopupManager::Instance().CreateToast().Build().Show(Random::Pick(kMessages));
}

}  // namespace Brelo::Module::Popup
