/*
 * Lays banners in a row whose content moves without end while the outermost cards are carried
 * round. Init places the cards, and ScrollEvent's drag actions set _isDraging; OnUpdate moves at
 * most one card a frame, glides to _autoMoveToPage when no drag is on, and reports a changed page.
 * bannerList must stay in left-to-right order, as its front and back are taken for the outermost
 * cards. Init adds to it without clearing, so Clear has to come before another Init.
 */
#include "Module/CommonScene/Scripts/MoreApp/LoopBanner.h"

#include "Engine/Content/Fields.h"
#include "Module/CommonScene/Scripts/MoreApp/ImageUrlButton.h"
#include "Module/CommonScene/Scripts/Util/Shell.h"

namespace Brelo::Module::CommonScene::MoreApp {

REGISTER_COMPONENT(LoopBanner);

void LoopBanner::Describe(Fields<LoopBanner>& fields) { REQUIRED_FIELDS(targetScroll, scrollEvent, bannerPrefab); }

std::vector<Server::Banner> LoopBanner::FilterThisApp(const std::vector<Server::Banner>& bannerDatas) {
    return OtherApps(bannerDatas);
}

void LoopBanner::Init(const std::vector<Server::Banner>& bannerDatas) {
    const std::vector<Server::Banner> banners = FilterThisApp(bannerDatas);
    _contentCount = std::ssize(banners);
    _content = targetScroll->content;
    // Two would leave a gap on one side.
    const int count = _contentCount == 2 ? 4 : _contentCount;
    // With no banners count is 0, so the remainder below never divides by zero. Two banners make
    // the cards 0, 1, 0, 1.
    for (int i = 0; i < count; ++i) {
        const Server::Banner& data = banners[i % _contentCount];
        const Ref<RectTransform> banner = CreateBanner(data.package_name, data.apple_id, data.img_url, data.img_text);
        banner->Object().name = data.package_name;
        banner->SetAnchoredX(_bannerDistance * i);
        bannerList.push_back(banner);
    }
    targetScroll->horizontal = _contentCount > 1;
    // Gives page 0 a neighbour on its left: three cards at 0, 782 and 1564 become -782, 0 and 782.
    if (_contentCount > 1) LastBannerMoveToFirst();
    scrollEvent->onBeginDrag = {this, &LoopBanner::OnBeginDrag};
    scrollEvent->onEndDrag = {this, &LoopBanner::OnEndDrag};
}

Ref<RectTransform> LoopBanner::CreateBanner(Words packageName, Words appleId, Words imgUrl, Words title) {
    return FillCard(bannerPrefab.Instantiate(_content), imgUrl, title,
                    {this, [=, this] { OnClickBanner(packageName, appleId); }});
}

void LoopBanner::LastBannerMoveToFirst() {
    if (bannerList.empty()) return;
    bannerList.back()->SetAnchoredX(bannerList.front()->AnchoredPosition().x - _bannerDistance);
    bannerList.back()->Object().SetSiblingIndex(0);
    std::ranges::rotate(bannerList, bannerList.end() - 1);
}

void LoopBanner::FirstBannerMoveToLast() {
    if (bannerList.empty()) return;
    bannerList.front()->SetAnchoredX(bannerList.back()->AnchoredPosition().x + _bannerDistance);
    bannerList.front()->Object().SetSiblingIndex(std::ssize(bannerList) - 1);
    std::ranges::rotate(bannerList, bannerList.begin() + 1);
}

void LoopBanner::OnUpdate() {
    constexpr float kSettleRate = 10;
    if (!_content || bannerList.size() < 2) return;
    const Vec2 position = _content->AnchoredPosition();
    // _prevShiftDistance makes up for the cards already carried round. With the content at x =
    // 400, past the limit of 391, the last card goes to the front and the offset becomes -782; the
    // sum is then -382, within the limits again.
    if (position.x + _prevShiftDistance >= _shiftTriggerPositionX) {
        LastBannerMoveToFirst();
        _prevShiftDistance -= _bannerDistance;
    } else if (position.x + _prevShiftDistance <= -_shiftTriggerPositionX) {
        FirstBannerMoveToLast();
        _prevShiftDistance += _bannerDistance;
    }
    if (!_isDraging) {
        const Vec2 target(-_bannerDistance * _autoMoveToPage, 0);
        const bool arrived = distance(position, target) < MARGIN_OF_ERROR;
        // The clamp keeps a long frame from overshooting: 0.02 s covers a fifth of the way left,
        // 0.1 s or more all of it.
        _content->SetAnchoredPosition(arrived ? target : Lerp(position, target, Clamp01(Time::Delta() * kSettleRate)));
    }
    const int page = GetPageIndex();
    if (std::exchange(currentPage, page) != page) onChangePage(page);
}

int LoopBanner::GetNakedPageIndex() const {
    return _content ? std::lround(-_content->AnchoredPosition().x / _bannerDistance) : 0;
}

int LoopBanner::GetPageIndex() {
    if (!_content || _contentCount == 0) return 0;
    nakedPage = GetNakedPageIndex();
    // The remainder keeps its sign in C++: with three banners, page -1 gives -1, and adding 3
    // makes it 2. The second remainder brings page 4 from 1 + 3 back to 1.
    return (nakedPage % _contentCount + _contentCount) % _contentCount;
}

void LoopBanner::OnEndDrag() {
    _isDraging = false;
    // The unwrapped page is needed: with three banners, going from page 2 to 3 must glide on,
    // where the wrapped 0 would run all the way back.
    _autoMoveToPage = GetNakedPageIndex();
}

void LoopBanner::OnClickBanner(Words packageName, Words) { VisitStore(packageName, "moreapp_banner", 0, 0, 1); }

void LoopBanner::Clear() {
    for (const Ref<RectTransform>& banner : std::exchange(bannerList, {})) banner->Object().Destroy();
    _autoMoveToPage = 0;
    _prevShiftDistance = 0;
    _isDraging = false;
    if (_content) _content->SetAnchoredPosition({});
}

}  // namespace Brelo::Module::CommonScene::MoreApp
