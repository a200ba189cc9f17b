/*
 * Hands each drag step to the scroll view first and calls its own action afterwards.
 */
#include "Module/CommonScene/Scripts/MoreApp/ScrollEvent.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::CommonScene::MoreApp {

REGISTER_COMPONENT(ScrollEvent);

void ScrollEvent::Describe(Fields<ScrollEvent>& fields) { REQUIRED_FIELDS(scrollBannerHorizontal); }

void ScrollEvent::OnBeginDrag(const PointerEvent& event) {
    scrollBannerHorizontal->OnBeginDrag(event);
    onBeginDrag();
}

void ScrollEvent::OnDrag(const PointerEvent& event) {
    scrollBannerHorizontal->OnDrag(event);
    onDrag();
}

void ScrollEvent::OnEndDrag(const PointerEvent& event) {
    // LoopBanner reads the content's position when onEndDrag runs, so the scroll view must have
    // handled the event by then.
    scrollBannerHorizontal->OnEndDrag(event);
    onEndDrag();
}

}  // namespace Brelo::Module::CommonScene::MoreApp
