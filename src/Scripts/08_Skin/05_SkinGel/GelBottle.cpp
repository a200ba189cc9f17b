/*
 * Ties the bottle's guide to its own link events: it plays when the link starts and pauses when it
 * completes.
 */
#include "Scripts/08_Skin/05_SkinGel/GelBottle.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_05_SkinGel {

REGISTER_COMPONENT(GelBottle);

void GelBottle::OnCreate() {
    LinkObjectBase::OnCreate();
    startLinkObjectEvent.Add(this, &GelBottle::PlayGuide);
    completeLinkObjectEvent.Add(this, &GelBottle::PauseGuide);
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_05_SkinGel
