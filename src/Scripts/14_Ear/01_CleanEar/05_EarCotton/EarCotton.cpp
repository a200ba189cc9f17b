/*
 * Wipes the softened spots while the swab touches them, greying the swab and letting each EarGel
 * decide when it is gone. The fifth spot removed brings in the bin, and a release over the bin
 * throws the swab away. The bin then leaves, and its callback ends the close-up.
 */
#include "Scripts/14_Ear/01_CleanEar/05_EarCotton/EarCotton.h"

#include "Scripts/14_Ear/01_CleanEar/04_EarCleaner/EarCleaner.h"
#include "Scripts/14_Ear/01_CleanEar/04_EarCleaner/EarGel.h"
#include "Scripts/14_Ear/01_CleanEar/CleanEarActivity.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_05_EarCotton {

REGISTER_COMPONENT(EarCotton);

void EarCotton::Describe(Fields<EarCotton>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(cottonSkelAnim, trashBox);
}

void EarCotton::OnCreate() {
    GrabObjectBase::OnCreate();
    _cottonMr = cottonSkelAnim;
    RefreshGrabInput(_cottonMr);
}

void EarCotton::OnPress() {
    GrabObjectBase::OnPress();
    TakeFromHand(0, _cottonMr);
    PauseGuide();
}

void EarCotton::OnContactStay(Collider& other) {
    const Ref<_04_EarCleaner::EarGel> gel = other.GetComponent<_04_EarCleaner::EarGel>();
    if (!gel) return;
    if (_stackDuration < 1) {
        // Five spots of one second each bring the dirt to about 0.5, so the clean picture is then
        // half faded.
        _stackDuration += kDirtPerSecond * Time::Delta();
        cottonSkelAnim->SetSlotAlpha(_cleanSlot, 1 - _stackDuration);
    } else {
        // The last step can carry the sum past 1 and the alpha below 0; this settles it at 0.
        cottonSkelAnim->SetSlotAlpha(_cleanSlot, 0);
    }
    PlaySoundUnlessPlaying("ear_4_swap");
    // Called at each step of contact; CountSpot runs once for a spot, after its last fade.
    gel->RemoveGel({this, &EarCotton::CountSpot});
    // Contact repeats at each step, so the particle is spawned only while none is held.
    if (!_dirtyParticle) {
        // Over the cotton bud, which is the tool's tip.
        _dirtyParticle =
            &SpawnParticle(kCottonDirt, reactCollider2D->Position() + Vec2(0, 0.3f), this, kUnderToolOrder);
    }
}

void EarCotton::CountSpot() {
    if (++_removeCount == _04_EarCleaner::EarCleaner::kSpots) trashBox->BoxIn();
}

void EarCotton::OnRelease() {
    GrabObjectBase::OnRelease();
    if (DropTargetAt<TrashBox>(Position())) return ThrowAway();
    // The guide comes back only if the swab was not dropped on the bin.
    PlayGuide();
}

// Once it is accepted it can be neither pulled out nor thrown again.
void EarCotton::ThrowAway() {
    SetActiveTouch(false);
    // As a child of the bin, the swab goes along when the bin moves out.
    SetParent(trashBox);
    PlaySound("ear_4_swap_throw");
    // The first callback puts the swab at kInBinOrder, and the second sends the bin away.
    trashBox->ThrowTrash(this, {this, [this] { cottonSkelAnim->sortingOrder = kInBinOrder; }},
                         {this, [this] {
                              trashBox->BoxOut({this, [] {
                                                    if (const auto activity = CurrentActivity<CleanEarActivity>())
                                                        activity->EndCleanEarPopUp();
                                                }});
                          }});
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_05_EarCotton
