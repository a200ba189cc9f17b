/*
 * Fills the tray, then prepares its wave paused. The items must exist first: the wave takes its
 * scale from the first one, and at(0) throws on an empty tray.
 */
#include "Scripts/Common/CommonSlideTray.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/UISetter.h"

namespace Scripts::Common {

REGISTER_COMPONENT(CommonSlideTray);

void CommonSlideTray::InitSlideTray(const Asset<Atlas>& atlas, std::string_view spriteName) {
    LayOut(atlas, spriteName);
    SpawnAll();
    const Action chime(this, [this] { PlaySound(guideScaleSoundKey); });
    _waveGuide = UISetter::TweenTouchGuideWaitScaleWave(this, chime, onTrayObjects.at(0)->LocalScale().x).Pause();
}

}  // namespace Scripts::Common
