/*
 * Sets the belly's sprite once, on the first frame, from the current master scene's atlas, under
 * the name that ForPatient makes.
 */
#include "Scripts/12_Birth/01_ParrotSurgery/ParrotCover.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth::_01_ParrotSurgery {

REGISTER_COMPONENT(ParrotCover);

void ParrotCover::Describe(Fields<ParrotCover>& fields) { REQUIRED_FIELDS(stomachCoverSr); }

void ParrotCover::OnFirstFrame() {
    UISetter::SetSprite(stomachCoverSr, MasterScene::Current()->GetSpriteAtlas(),
                        ForPatient("surgery_parrot_front_{1}"));
}

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_01_ParrotSurgery
