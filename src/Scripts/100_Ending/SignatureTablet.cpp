/*
 * Parks the chart on the right and dresses it for the current patient. The pictures are picked by
 * names built from the activity, animal and colour in GameData, so those names have to match
 * sprites in the atlases.
 */
#include "Scripts/100_Ending/SignatureTablet.h"

#include "Engine/Content/Fields.h"
#include "Scripts/100_Ending/EndingMasterScene.h"
#include "Scripts/Common/GameData.h"
#include "Scripts/Common/UISetter.h"

namespace Pomuru_Vetaria::Scripts::_100_Ending {

REGISTER_COMPONENT(SignatureTablet);

void SignatureTablet::Describe(Fields<SignatureTablet>& fields) {
    REQUIRED_FIELDS(iconAtlas, animalIcon, pictoActivity, pictoSmile, checkSkelAnim);
}

void SignatureTablet::OnCreate() {
    _initPosX = RealSize().x + 4;
    Object().SetX(_initPosX);
}

void SignatureTablet::OnFirstFrame() {
    const GameData& game = GameData::Instance();
    const std::string activity = LowerName(game.eActivityKind);
    const Asset<Atlas>& atlas = EndingMasterScene::instance->GetSpriteAtlas();
    // The portrait comes from the tablet's own atlas, the two pictograms from the one the master
    // scene holds.
    UISetter::SetSprite(animalIcon, iconAtlas,
                        fmt::format(_animalIconName, activity, LowerName(game.eAnimalKind), LowerName(game.eColor)));
    // An activity whose lower-case name is "eye" asks for "ending_f_pictogram_eye" and, below,
    // "ending_f_smile_eye".
    UISetter::SetSprite(pictoActivity, atlas, fmt::format(_pictoActivityName, activity));
    UISetter::SetSprite(pictoSmile, atlas, fmt::format(_pictoSmileName, activity));
}

}  // namespace Pomuru_Vetaria::Scripts::_100_Ending
