/*
 * Opens, fills and extends the page of apps. Open sends the first request, and Show fills banners,
 * dots and list from its reply; scrolling near the end asks for more with _lastKey, and AddPage
 * appends the answer and stores the next key. OnButtonClose empties the parts again, which Show
 * relies on, since the banners and the list add cards without clearing the old ones.
 */
#include "Module/CommonScene/Scripts/MoreApp/MoreAppPage.h"

#include "Engine/Content/Fields.h"
#include "Engine/Net/Url.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"
#include "Module/CommonScene/Scripts/Util/Shell.h"

namespace Brelo::Module::CommonScene::MoreApp {

REGISTER_COMPONENT(MoreAppPage);

void MoreAppPage::Describe(Fields<MoreAppPage>& fields) {
    REQUIRED_FIELDS(loopBanner, dotNavigation, appList, footer, closeButton, breloLogo, rootScroll);
}

void MoreAppPage::OnEnable() {
    closeButton->onComplete.Add(this, &MoreAppPage::OnButtonClose);
    breloLogo->onClick.Add(this, &MoreAppPage::OnButtonLogo);
    rootScroll->onValueChanged.Add(this, &MoreAppPage::OnRootScrollValueChanged);
    loopBanner->onChangePage.Add(this, &MoreAppPage::OnChangeTopBannerPage);
}

void MoreAppPage::OnDisable() {
    closeButton->onComplete.RemoveAll();
    breloLogo->onClick.RemoveAll();
    rootScroll->onValueChanged.RemoveAll();
    loopBanner->onChangePage.Remove(this);
}

void MoreAppPage::Open() {
    // A second call while the request is out does nothing; the flag drops when the reply comes,
    // good or not.
    if (std::exchange(_waitInitResponse, true)) return;
    footer->SetActive(false);
    Service().MoreAppRequest(REQUEST_APP_COUNT, {this, [this](Server::Reply<Server::MoreAppResponse> reply) {
                                                     _waitInitResponse = false;
                                                     Show(std::move(reply));
                                                 }});
}

void MoreAppPage::Show(Server::Reply<Server::MoreAppResponse> moreAppData) {
    // Without a reply the page still opens, filled from a default MoreAppData.
    const Server::MoreAppData data = moreAppData ? moreAppData->data : Server::MoreAppData();
    SetActive(true);
    Service().LogShowRequest(0, 1, 0, 0, "");
    loopBanner->SetActive(data.use_banner == 1);
    dotNavigation->SetActive(data.use_banner == 1);
    if (data.use_banner == 1) {
        loopBanner->Init(data.banners);
        // Comes after loopBanner's Init, which sets PageCount. Two banners give two dots, though
        // four cards.
        dotNavigation->Init(loopBanner->PageCount());
        Service().LogShowRequest(0, 1, 1, 0, "");
    }
    appList->SetActive(!data.apps.empty());
    appList->Init(data.apps);
    RebuildLayout(rootScroll->content);
    // No key at all means that there was no reply, so scrolling asks for nothing; an empty key
    // means that no page follows, and scrolling near the end shows the footer.
    _lastKey = moreAppData ? std::optional(data.last_key) : std::nullopt;
}

void MoreAppPage::OnButtonClose() {
    loopBanner->Clear();
    dotNavigation->Clear();
    appList->Clear();
    rootScroll->SetVerticalPosition(1);
    SetActive(false);
    _waitMoreResponse.reset();
}

void MoreAppPage::OnButtonLogo() {
    const Server::Reply<Server::MoreAppResponse> held = Service().moreAppResponse;
    if (held && Url::IsWeb(held->data.web_site)) Bridge().OpenWebAppView(held->data.web_site);
}

void MoreAppPage::OnRootScrollValueChanged(Vec2) {
    if (_waitMoreResponse || footer->IsActiveSelf() || !_lastKey) return;
    RectTransform& content = *rootScroll->content;
    // What is left between the scroll offset and the content's end: height 5000 at y 3600 leaves
    // 1400 and waits, y 3601 leaves 1399 and goes on.
    if (content.Height() - content.AnchoredPosition().y >= REQUEST_ADD_MOREAPP_DISTANCE) return;
    if (_lastKey->empty()) return footer->SetActive(true);
    // emplace fills _waitMoreResponse before the request goes out, so further scroll events stop
    // at the first check.
    Service().MoreAppRequest(REQUEST_APP_COUNT, *_lastKey,
                             {&_waitMoreResponse.emplace(),
                              [this](Server::Reply<Server::MoreAppResponse> reply) { AddPage(std::move(reply)); }});
}

void MoreAppPage::AddPage(Server::Reply<Server::MoreAppResponse> reply) {
    // A failed request answers with a saved page, which is on show already.
    if (!reply || reply->isFallback) return;
    _lastKey = reply->data.last_key;
    appList->SetActive(true);
    appList->AddApps(reply->data.apps);
    RebuildLayout(rootScroll->content);
    Canvas::RefreshAll();
    // Last, so that a scroll event raised by the new layout cannot send another request meanwhile.
    _waitMoreResponse.reset();
}

}  // namespace Brelo::Module::CommonScene::MoreApp
