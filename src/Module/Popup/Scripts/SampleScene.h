/*
 * Declares a scene component whose public handlers each run one popup demo, with the short ones
 * written in place. Handlers are held as member pointers in three lists, which are matched by
 * position to the three button lists filled from content. The private openers take a track and
 * share the logging, so the plain and the track demos differ only in their arguments.
 */
#pragma once

#include "Engine/Ui/Button.h"
#include "Module/Popup/Scripts/PopupManager.h"

namespace Brelo::Module::Popup {

// A button for each kind, each builder, a track of dialogs and the toast. What happens goes to the debug log.
class SampleScene : public Component {
public:
    static void Describe(Fields<SampleScene>& fields);

    void OnCreate() override;
    void OnUpdate() override;

    // These open a kind as its prefab stands, without a track and without setting texts.
    void OnClickSimpleOneButton() { OpenRaw(EType::SimpleOneButton); }
    void OnClickException() { OpenRaw(EType::Exception); }
    void OnClickAdvertisement() { OpenRaw(EType::Advertisement); }
    void OnClickReviewStar() { OpenRaw(EType::ReviewStar); }
    void OnClickReviewInput() { OpenRaw(EType::ReviewInput); }
    void OnClickKidslock() { OpenRaw(EType::Kidslock); }
    void OnClickSetting() { OpenRaw(EType::Setting); }
    void OnClickHome() { OpenRaw(EType::Home); }
    void OnClickImage4Button();
    // Also called by the Kidslock demo once the colours are right.
    void OnDestroyPopup() { PopupManager::Instance().DestroyPopup(); }

    void OnClickExtensionInternetException();
    void OnClickExtensionRPCException();
    void OnClickExtensionServiceException();
    void OnClickExtensionNotification();
    void OnClickExtensionAdvertisement();
    // Without a track, so it replaces nothing and has no step to follow the star.
    void OnClickExtensionReviewStar() { OpenReviewStar(kNoTrack, {}); }
    void OnClickExtensionReviewInput() { OpenReviewInput(kNoTrack, false); }
    void OnClickExtensionKidslock();
    void OnClickExtensionSetting();
    void OnClickExtensionAppExit();
    void OnClickExtensionHome();

    void OnClickSettingTrack0();
    void OnClickToast();

    // When set, the canvas with the test buttons is hidden while a popup is open.
    bool isAutoHideTestButton = false;
    Ref<Canvas> testUICanvas;
    Asset<Sprite> adsTestSpr;
    // The order in the scene decides which handler each button gets.
    std::vector<Ref<Button>> simpleTestButtons;
    std::vector<Ref<Button>> extensionTestButtons;
    std::vector<Ref<Button>> trackTestButtons;

private:
    using Demos = std::vector<void (SampleScene::*)()>;

    void EndrollDefaultFuntionEvents();
    void EndrollExtensionFunctionEvents();
    void EndrollTrackFunctioEvents();
    void Wire(const std::vector<Ref<Button>>& buttons, const Demos& demos);

    Ref<PopupBase> OpenRaw(EType type, int track = kNoTrack, bool canRewind = false);
    void OpenReviewStar(int track, Action afterStar);
    Ref<PopupBase> OpenReviewInput(int track, bool canRewind);
    // Makes a callback that logs one line. The default type suits popup buttons, while onDestroyed
    // needs Say<Action>. The line is copied into the lambda, so temporary strings may be passed.
    template <class Logger = PopupCallback>
    Logger Say(std::string line) {
        return {this, [line] { Log::Debug("{}", line); }};
    }

    Demos _simpleTestCallbackList;
    Demos _extensionTestCallbackList;
    Demos _trackTestCallbackList;
};

}  // namespace Brelo::Module::Popup
