/*
 * Turns a delivery error code into a readable message. GetErrorStringOrEmpty fetches the
 * explanation of aosErrorInfo and formats it together with the code's name, and an empty
 * explanation means there is nothing to report.
 */
#include "Module/Localize/Scripts/AosBundleLoadErrorInfo.h"

namespace Brelo::Module::Localize {
namespace {

// The views point at string literals, so they stay valid after the return.
std::string_view Explanation(DeliveryError code) {
    using enum DeliveryError;
    switch (code) {
        case AppUnavailable: return "The requesting app is unavailable.";
        case BundleUnavailable: return "The requested asset pack is unavailable.";
        case NetworkError: return "Network error. Unable to obtain asset pack details.";
        case AccessDenied:
            return "Download not permitted under current device circumstances, for example the app is running in the "
                   "background.";
        case InsufficientStorage: return "Asset pack installation failed due to insufficient storage.";
        case AssetBundleLoadingError: return "AssetBundle failed to load.";
        case Canceled: return "The download was cancelled, likely by the user cancelling the download notification.";
        case InternalError: return "Unknown error retrieving asset pack.";
        case PlayStoreNotFound: return "The Play Store app is either not installed or not the official version.";
        case NetworkUnrestricted: return "no asset packs are waiting for Wi-Fi.";
        case AppNotOwned:
            return "The app isn't owned by any user on this device. An app is \"owned\" if it has been acquired from "
                   "the Play Store.";
        // NoError has no case of its own and ends here. A new enumerator without a case would end
        // here too, and its error would then give no message.
        default: return "";
    }
}

}  // namespace

std::string AosBundleLoadErrorInfo::GetErrorStringOrEmpty() const {
    const std::string_view text = Explanation(aosErrorInfo);
    // errorHeader gets the enumerator's name as argument 0 and the explanation as argument 1.
    return text.empty() ? "" : fmt::format(errorHeader, EnumName(aosErrorInfo), text);
}

}  // namespace Brelo::Module::Localize
