#pragma once

#include "Engine/Content/Prefab.h"
#include "Module/CommonScene/Scripts/MoreApp/ScrollEvent.h"
#include "Module/Server/Scripts/Replies.h"

namespace Brelo::Module::CommonScene::MoreApp {

// An endless row of banners that settles on the nearest. The outermost banner is carried round to the other end.
class LoopBanner : public Component {
public:
    using Words = const std::string&;
    static constexpr float BANNER_WIDTH = 744;
    static constexpr float BANNER_SPACE = 38;
    static constexpr float MARGIN_OF_ERROR = 4;

    static void Describe(Fields<LoopBanner>& fields);
    void OnUpdate() override;

    void Init(const std::vector<Server::Banner>& bannerDatas);
    void Clear();
    static std::vector<Server::Banner> FilterThisApp(const std::vector<Server::Banner>& bannerDatas);
    Ref<RectTransform> CreateBanner(Words packageName, Words appleId, Words imgUrl, Words title);
    void LastBannerMoveToFirst();
    void FirstBannerMoveToLast();
    // The nearest page, counted without end; and the same wrapped round the banners.
    int GetNakedPageIndex() const;
    int GetPageIndex();
    int PageCount() const { return _contentCount; }

    void OnBeginDrag() { _isDraging = true; }
    void OnEndDrag();
    void OnClickBanner(Words packageName, Words appleId);

    Ref<ScrollView> targetScroll;
    Ref<ScrollEvent> scrollEvent;
    Prefab bannerPrefab;
    std::vector<Ref<RectTransform>> bannerList;
    Event<int> onChangePage;
    int currentPage = 0;
    int nakedPage = 0;

private:
    static constexpr float _bannerDistance = BANNER_WIDTH + BANNER_SPACE;
    static constexpr float _shiftTriggerPositionX = _bannerDistance / 2;

    Ref<RectTransform> _content;
    float _prevShiftDistance = 0;
    bool _isDraging = false;
    int _contentCount = 0;
    int _autoMoveToPage = 0;
};

}  // namespace Brelo::Module::CommonScene::MoreApp
