/*
 * Lays a sliding tray out from an atlas handed in from outside, and starts its wave guide on
 * request.
 */
#include "Scripts/Common/TrayBase.h"

#include "Engine/Content/Fields.h"

namespace Scripts::Common {

REGISTER_COMPONENT(TrayBase);

void TrayBase::Describe(Fields<TrayBase>& fields) {
    fields.Base<SlidingTray>().Required("traySpriteName", &TrayBase::traySpriteName);
}

void TrayBase::InitTray(Asset<Atlas> atlas) {
    spriteAtlas = std::move(atlas);
    LayOut(spriteAtlas, traySpriteName);
}

void TrayBase::PlayWaveGuide() {
    // While objectGrab is set the request is dropped, not postponed.
    if (!objectGrab) waveGuideSeq.Play();
}

}  // namespace Scripts::Common
