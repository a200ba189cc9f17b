/*
 * Registers the sample's four texts and six button methods by name, each method making one call on
 * the native bridge. The bridge is fetched inside each call, so the first button pressed creates
 * it if nothing else has. OnFirstFrame sets the test interstitial id.
 */
#include "Module/Native/Samples/NativeSampleScene.h"

#include "Engine/Content/Fields.h"
#include "Module/Native/Constant.h"
#include "Module/Native/NativeManager.h"

namespace Brelo::Module::Native {

using NativeManager::NativeBridge;

REGISTER_COMPONENT(NativeSampleScene);

void NativeSampleScene::Describe(Fields<NativeSampleScene>& fields) {
    using Sample = NativeSampleScene;
    // The lambdas read their field when they run, not when they are registered, so they use the
    // text the component holds at that moment.
    fields.Required("termsUrl", &Sample::termsUrl)
        .Required("packageId", &Sample::packageId)
        .Required("channelUrl", &Sample::channelUrl)
        .Required("webSiteUrl", &Sample::webSiteUrl)
        .Method("WebView", [](Sample& sample) { NativeBridge().OpenWebView(sample.termsUrl); })
        .Method("LocalPush",
                [](Sample&) {
                    // On a desktop this push is only written to the event journal.
                    NativeBridge().SetLocalPush("abc1234", "포무루", "안녕하세요 반가워요.", 80000, 60000, false);
                })
        .Method("Interstitial", [](Sample&) { NativeBridge().InterstitialAd("on", {}); })
        .Method("StorePage", [](Sample& sample) { NativeBridge().ShowAppPage(sample.packageId); })
        .Method("Channel", [](Sample& sample) { NativeBridge().ShowYoutube(sample.channelUrl); })
        .Method("WebAppView", [](Sample& sample) { NativeBridge().OpenWebAppView(sample.webSiteUrl); });
}

// InterstitialAd reads the id at each showing, so this takes effect even if the bridge already
// exists.
void NativeSampleScene::OnFirstFrame() { NativeManager::INTERSTITIAL_ID() = Constant::AosAdmob::INTERSTITIAL_FOR_TEST; }

}  // namespace Brelo::Module::Native
