/*
 * Turns the clock into an index and opens the popup of that index, closing what was open before.
 * Most popups come from the builders of PopupExtension, with texts looked up by key and callbacks
 * that do nothing. The index follows from the time alone, so a given moment shows the same popup
 * however many frames came before it.
 */
#include "Module/Popup/Scripts/PopupSheet.h"

#include "Engine/Content/Fields.h"
#include "Engine/Text/Arabic.h"
#include "Module/Localize/Scripts/LocalizeResourceManager.h"
#include "Module/Popup/Scripts/Types/Image4Button.h"
#include "Module/Popup/Scripts/Types/Setting.h"
#include "Module/Popup/Scripts/Types/Toast.h"

namespace Brelo::Module::Popup {
namespace {

// Falls back to the default text when the key has none in the current language. Tables hold a line
// break as a backslash and an n, two characters that become one real newline here.
std::string Words(const std::string& key) {
    const Localize::LocalizeResourceManager& texts = Localize::LocalizeResourceManager::Instance();
    std::string found = texts.GetStringByKey(key);
    if (found.empty()) found = texts.GetDefaultStringByKey(key);
    for (size_t at = 0; (at = found.find("\\n", at)) != std::string::npos;) found.replace(at, 2, "\n");
    return found;
}

}  // namespace

REGISTER_COMPONENT(PopupSheet);

void PopupSheet::Describe(Fields<PopupSheet>& fields) {
    fields.Optional("seconds", &PopupSheet::seconds).Required("picture", &PopupSheet::picture);
}

void PopupSheet::OnUpdate() {
    // At 1.5 seconds each, time 1 gives 0, 2.5 gives 1 and 4 gives 2. As _shown starts at -1,
    // index 0 opens on the first update.
    const int due = static_cast<int>(Time::UnscaledNow() / seconds);
    if (due == _shown) return;
    _shown = due;
    // Closing may bring an earlier popup back, so it repeats until the stack is empty.
    PopupManager& popups = PopupManager::Instance();
    while (popups.ActiveCount() > 0) popups.DestroyPopup();
    Open(due);
}

void PopupSheet::Open(int index) {
    PopupExtension& builders = PopupManager::Instance().Extension();
    const PopupCallback nothing;
    switch (index) {
        case 0:
        case 1:
            // With the consent button, which only some places need, and without.
            builders.CreateSettingOrNull(Words("review"), Words("privacypolicy"), "GDPR", nothing, nothing, nothing)
                ->GetComponent<Setting>()
                ->GdprSettingButtonSetActive(index == 0);
            break;
        case 2:
            // The pattern goes in unfilled, because Kidslock picks the order of the colours and
            // shapes the Arabic itself.
            builders.CreateKidslockOrNull(Words("parents_gate"), Words("yellow"), Words("green"), Words("blue"),
                                          nothing);
            break;
        case 3: builders.CreateReviewStarOrNull(Words("app_score"), {}); break;
        case 4: builders.CreateNotificationOrNull(Words("update_latest"), Words("confirm"), nothing); break;
        case 5: builders.CreateAppExitOrNull(Words("exit_app"), Words("confirm"), nothing); break;
        case 6: builders.CreateHomeOrNull(Words("sticker_reset"), "", Words("confirm"), nothing); break;
        case 7: builders.CreateInternetExceptionOrNull(Words("internet_error"), Words("confirm"), nothing); break;
        case 8: {
            // The pattern is known only at run time, so fmt checks it then and throws if a
            // translation asks for more than these two arguments. Shaping follows, so that it sees
            // the finished text.
            const std::string terms =
                fmt::format(fmt::runtime(Words("terms")), "https://a.example/", "https://b.example/");
            builders.CreatePrivacyPolicyOrNull(
                Words("notice"), Localize::LocalizeResourceManager::Instance().isUseArabic ? ShapeArabic(terms) : terms,
                Words("confirm"), nothing);
            break;
        }
        case 9: builders.CreateAdvertisementOrNull(picture, Words("more_apps"), Words("goto_store"), nothing); break;
        case 10: builders.CreateAffiliateOrNull(picture, Words("read"), nothing); break;
        case 11:
            // Opened through the manager itself; Check(0) marks the first picture, as a click on
            // it would.
            PopupManager::Instance().CreatePopup(EType::Image4Button)->GetComponent<Image4Button>()->Check(0);
            break;
        case 12: {
            // Month to minute are strings, which keeps the leading zeros of "04" and "09".
            const std::string until = fmt::format(fmt::runtime(Words("maintenance")), 2030, "04", "09", "18", "30");
            builders.CreateServiceExceptionOrNull(
                Localize::LocalizeResourceManager::Instance().isUseArabic ? ShapeArabic(until) : until,
                Words("confirm"), nothing);
            break;
        }
        case 13: builders.CreateReviewInputOrNull(Words("app_score"), Words("confirm"), "", nothing); break;
        case 14: PopupManager::Instance().CreateToast().Build().Show(Words("sticker_reset")); break;
        // Past the last case nothing opens, and the screen stays without popups.
        default: break;
    }
}

}  // namespace Brelo::Module::Popup
