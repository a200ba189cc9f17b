/*
 * Probes a list of sites when the scene starts and either raises onInternetConnectChecked or shows
 * an error popup with a quit button. The routine reports one result through its callback, and
 * OnResult picks between the two.
 */
#include "Module/CommonScene/Scripts/Intro/CheckInternetConnect.h"

#include "Engine/Content/Fields.h"
#include "Engine/Net/Http.h"
#include "Engine/Storage/Settings.h"
#include "Module/CommonScene/Scripts/Util/Shell.h"

namespace Brelo::Module::CommonScene {

REGISTER_COMPONENT(CheckInternetConnect);

void CheckInternetConnect::Describe(Fields<CheckInternetConnect>& fields) { OPTIONAL_FIELDS(onInternetConnectChecked); }

void CheckInternetConnect::OnFirstFrame() {
    StartRoutine(CCheckInternetConnection({this, &CheckInternetConnect::OnResult}));
}

Routine CheckInternetConnect::CCheckInternetConnection(Callback<bool> onResult) {
    const std::vector<std::string> sites = Settings::List("probe_sites");
    for (const std::string& site : sites) {
        // Sites are asked one after another, so three that all time out delay the answer by about
        // 15 seconds. The first success ends the search.
        const HttpCall probe({.method = HttpMethod::Head, .url = site, .timeoutSeconds = 5});
        co_await probe;
        if (!probe.Response().Succeeded()) {
            Log::Warning("the internet check could not reach {}: {}", site, probe.Response().error);
            continue;
        }
        Log::Debug("인터넷 연결 확인");
        onResult(true);
        co_return;
    }
    // Reached when no site succeeded, so the result is true only for an empty list.
    onResult(sites.empty());
}

void CheckInternetConnect::OnResult(bool connected) {
    if (connected) return onInternetConnectChecked();
    HideExit(
        Popups().CreateInternetExceptionOrNull(BuiltInText("internet_error"), BuiltInText("confirm"), QuitButton()));
}

}  // namespace Brelo::Module::CommonScene
