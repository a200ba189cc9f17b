/*
 * Populates the fur with fleas and keeps track of which places are taken. Four large fleas start
 * it off, and each death frees a place and spawns a replacement until the total is reached.
 * Jumping fleas draw their next place from the same table.
 */
#include "Scripts/08_Skin/03_Flea/CatchFlea.h"

#include "Scripts/08_Skin/03_Flea/JumpingFlea.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea {

REGISTER_COMPONENT(CatchFlea);

void CatchFlea::Describe(Fields<CatchFlea>& fields) { REQUIRED_FIELDS(fleaSpawnPos, furs, fleaPref); }

void CatchFlea::OnLoaded() {
    // A place number indexes both containers, so their sizes must match.
    if (fleaSpawnPos.size() != emptyTargetArr.size()) throw std::runtime_error("needs six places for fleas");
}

void CatchFlea::InitCatchFlea(const Asset<Atlas>& skinAtlas) {
    for (const Ref<SpriteRenderer>& fur : furs) UISetter::SetSprite(fur, skinAtlas, ForPatient("skin_g_fur_{0}_{1}"));
    SpawnFlea(4, true);
}

void CatchFlea::SpawnFlea(int spawnNum, bool allL) {
    // Counts all fleas ever spawned, not the living: after the first 4, 11 deaths are replaced.
    if (_spawnCount >= kMostFleas) return;
    for (int i = 0; i < spawnNum; ++i, ++_spawnCount) {
        const int place = TakeFreePlace();
        const Ref<JumpingFlea> flea = fleaPref.Instantiate(fleaSpawnPos[place]).GetComponent<JumpingFlea>();
        flea->catchFlea = this;
        flea->myIndex = place;
        flea->InitJumpingFlea(Vec2(_sizeL ? 1 : 0.8f));
        if (!allL) _sizeL = !_sizeL;
        _jumpingFleas.push_back(flea);
    }
}

int CatchFlea::TakeFreePlace() {
    // Needs at least one free place, or it would not return. Four living fleas leave two of the
    // six.
    while (true) {
        const int place = Random::Int(0, emptyTargetArr.size());
        if (std::exchange(emptyTargetArr[place], false)) return place;
    }
}

void CatchFlea::UpdateJumpingFleaList(JumpingFlea& dying) {
    // Freed before the spawn, so the newcomer may take this very place.
    emptyTargetArr.at(dying.myIndex) = true;
    std::erase(_jumpingFleas, Ref<JumpingFlea>(dying));
    SpawnFlea(1, false);
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea
