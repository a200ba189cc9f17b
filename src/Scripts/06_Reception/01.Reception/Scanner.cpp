/*
 * Runs the scan once a card has been dropped. OnIDCard takes the card over and starts the routine,
 * which plays the machine, sends the card back and ends the reception. The patient's icon gets its
 * sprite on the first frame but stays clear until the scan is done.
 */
#include "Scripts/06_Reception/01.Reception/Scanner.h"

#include "Engine/Content/Fields.h"
#include "Scripts/06_Reception/01.Reception/IDCard.h"
#include "Scripts/06_Reception/01.Reception/ReceptionActivity.h"
#include "Scripts/06_Reception/ReceptionMasterScene.h"
#include "Scripts/Common/UISetter.h"

namespace Pomuru_Vetaria::Scripts::_06_Reception {

REGISTER_COMPONENT(Scanner);

void Scanner::Describe(Fields<Scanner>& fields) {
    fields.Required("scannerAnim", &Scanner::scannerAnim)
        .Required("monitorAnim", &Scanner::monitorAnim)
        .Required("animalIcon", &Scanner::animalIcon)
        .Required("iconAtlas", &Scanner::iconAtlas);
}

void Scanner::OnFirstFrame() {
    const GameData& game = GameData::Instance();
    const std::string name = fmt::format("icon_{0}_{1}_{2}", LowerName(game.eActivityKind), LowerName(game.eAnimalKind),
                                         LowerName(game.eColor));
    UISetter::SetSprite(animalIcon, iconAtlas, name);
}

void Scanner::OnIDCard(Ref<IDCard> card) {
    _idCard = card;
    _idCard->SetParent(this);
    // Zero is relative to the new parent, so this must follow SetParent to centre the card on the
    // scanner.
    _idCard->SetLocalPosition({});
    _idCard->SetSortingOrder(3);
    StartRoutine(COnIDCard());
}

Routine Scanner::COnIDCard() {
    PlaySound("reception_card_scan");
    scannerAnim->Loop("on");
    monitorAnim->Loop("loading");
    co_await Seconds(2);

    scannerAnim->Play("off");
    PlaySound("reception_scan_record");
    _track = monitorAnim->Play("on");
    // The card flies back while the monitor is still switching on.
    _idCard->ReturnToChar();
    co_await _track;

    // Not awaited: the icon fades in while the closing narration already starts.
    Tweens::Tint(animalIcon, kWhite, 0.5f);
    ReceptionMasterScene::instance->GetCurrActivityInstance<ReceptionActivity>()->EndReception();
}

}  // namespace Pomuru_Vetaria::Scripts::_06_Reception
