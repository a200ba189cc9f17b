/*
 * Builds one endless guide tween when the component is created and keeps it paused, so PlayGuide
 * and PauseGuide only start and rewind that same tween, which OnDisable kills; the event fields
 * are filled from data by Describe.
 */
#include "Scripts/Common/LinkObjectBase.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/UISetter.h"

namespace Scripts::Common {

REGISTER_COMPONENT(LinkObjectBase);

void LinkObjectBase::Describe(Fields<LinkObjectBase>& fields) {
    fields.Optional("startLinkObjectEvent", &LinkObjectBase::startLinkObjectEvent)
        .Optional("completeLinkObjectEvent", &LinkObjectBase::completeLinkObjectEvent)
        .Optional("touchGuideSoundKey", &LinkObjectBase::touchGuideSoundKey)
        .Method("PlayGuide", &LinkObjectBase::PlayGuide)
        .Method("PauseGuide", &LinkObjectBase::PauseGuide);
}

void LinkObjectBase::OnCreate() {
    touchGuideSeq = UISetter::TweenTouchGuideWithScale(this, kEndless, touchGuideSoundKey).Pause();
}

}  // namespace Scripts::Common
