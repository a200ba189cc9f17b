/*
 * Repeated passes swap the fur's slot on the ear, until pass kPasses clears it, turns the collider
 * off and calls cutAction.
 */
#include "Scripts/14_Ear/01_CleanEar/02_EarRazor/EarFur.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_02_EarRazor {

REGISTER_COMPONENT(EarFur);

void EarFur::Describe(Fields<EarFur>& fields) { REQUIRED_FIELDS(popUpEarSkelAnim, furName); }

void EarFur::OnCreate() { _collider2D = GetComponent<Collider>(); }

void EarFur::ChangeFur(Action cutAction) {
    const int n = ++_dragCount;
    if (n == 1 && _prevIndex == n / 2) return;
    popUpEarSkelAnim->SetAttachment(SlotName(_prevIndex), "");
    if (n >= kPasses) {
        _collider2D->SetEnabled(false);
        if (cutAction) cutAction();
        return;
    }
    // Two passes share a slot: below kPasses, 2 and 3 show slot 1, and 4 shows slot 2.
    popUpEarSkelAnim->ShowSlot(SlotName(n / 2));
    _prevIndex = n / 2;
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_02_EarRazor
