/*
 * Declares a drag handler that stands in front of a scroll view and leaves to it even the choice
 * of which drags to take.
 */
#pragma once

#include "Engine/Ui/ScrollView.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::CommonScene::MoreApp {

// Passes drags on to the carousel's scroll view, and reports them.
class ScrollEvent : public Component, public DragHandler {
public:
    static void Describe(Fields<ScrollEvent>& fields);

    bool TakesDrag(Vec2 direction) const override { return scrollBannerHorizontal->TakesDrag(direction); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<ScrollView> scrollBannerHorizontal;
    // One handler each: LoopBanner::Init assigns the first and the last, replacing what was there.
    Action onBeginDrag, onDrag, onEndDrag;
};

}  // namespace Brelo::Module::CommonScene::MoreApp
