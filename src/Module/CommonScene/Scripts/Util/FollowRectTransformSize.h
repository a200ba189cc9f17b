#pragma once

#include "Engine/Ui/RectTransform.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::CommonScene::MoreApp {

// Keeps its rectangle as wide or as high as another.
class FollowRectTransformSize : public Component {
public:
    static void Describe(Fields<FollowRectTransformSize>& fields);
    void OnCreate() override { _myRectTransform = RectTransform::Of(this); }
    void OnUpdate() override;

    Ref<RectTransform> target;
    bool followWidth = true;
    bool followHeight = true;

private:
    Ref<RectTransform> _myRectTransform;
};

}  // namespace Brelo::Module::CommonScene::MoreApp
