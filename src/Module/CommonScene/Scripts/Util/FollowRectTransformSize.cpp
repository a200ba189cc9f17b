/*
 * Copies the target's width, height or both in every update, so later changes of the target are
 * followed too.
 */
#include "Module/CommonScene/Scripts/Util/FollowRectTransformSize.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::CommonScene::MoreApp {

REGISTER_COMPONENT(FollowRectTransformSize);

void FollowRectTransformSize::Describe(Fields<FollowRectTransformSize>& fields) {
    REQUIRED_FIELDS(target);
    OPTIONAL_FIELDS(followWidth, followHeight);
}

void FollowRectTransformSize::OnUpdate() {
    // An axis that is not followed gets its own present size, which leaves it as it is.
    _myRectTransform->SetSize(
        {(followWidth ? target : _myRectTransform)->Width(), (followHeight ? target : _myRectTransform)->Height()});
}

}  // namespace Brelo::Module::CommonScene::MoreApp
