/*
 * Takes the cotton pad from the first wipe to the bin. Rubbing fades the clean cotton, and a crust
 * that comes off changes the patient's pose; the second one also calls in the bin. A release over
 * the bin takes the pad out of play, and the end of the throw lets the activity bring the
 * microscope.
 */
#include "Scripts/10_Eye/01_EyeCleanPad/EyeCleanPad.h"

#include "Scripts/10_Eye/01_EyeCleanPad/EyeCleanPadActivity.h"
#include "Scripts/10_Eye/EyeParticles.h"
#include "Scripts/Common/SpineReactCollider.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_01_EyeCleanPad {

namespace {
constexpr int kInBinOrder = 3;
constexpr int kCrusts = 2;
}  // namespace

REGISTER_COMPONENT(EyeCleanPad);

void EyeCleanPad::Describe(Fields<EyeCleanPad>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(trashBox, padSkelAnim);
}

void EyeCleanPad::OnCreate() {
    GrabObjectBase::OnCreate();
    padMr = Object().Child(0).GetComponent<Renderer>();
}

void EyeCleanPad::OnFirstFrame() {
    RefreshGrabInput(padMr, true);
    padActivity = CurrentActivity<EyeCleanPadActivity>();
    padSkelAnim->SetAttachment(cleanPadSlot, cleanPadSlot);
    // A finished crust goes to SetAnimalPadCleanAnim, the time spent rubbing to Soil.
    onCompleteCallback.Add(this, &EyeCleanPad::SetAnimalPadCleanAnim);
    onDragCallback.Add(this, &EyeCleanPad::Soil);
}

void EyeCleanPad::Soil(float rubbedSeconds) {
    const float alpha = padSkelAnim->SlotAlpha(cleanPadSlot);
    // Two seconds of rubbing take the clean cotton from full to clear: at alpha 1, a call with 0.5
    // leaves 0.75.
    padSkelAnim->SetSlotAlpha(cleanPadSlot, alpha <= 0 ? 0 : std::max(0.0f, alpha - rubbedSeconds / 2));
}

void EyeCleanPad::OnPress() {
    GrabObjectBase::OnPress();
    TakeFromHand(0);
    PauseGuide();
}

void EyeCleanPad::OnContactBegin(Collider& other) {
    // Contact with anything but a crust's rub target neither sounds nor animates.
    if (!other.GetComponent<SpineReactCollider>()) return;
    PlaySoundUnlessPlaying("eye_1_swap");
    SpawnParticle(CleanPadParticle::kRub, Position(), this, 20);
    padSkelAnim->Loop("use");
}

void EyeCleanPad::OnContactEnd(Collider& other) {
    if (other.GetComponent<SpineReactCollider>()) padSkelAnim->Loop("idle");
}

void EyeCleanPad::SetAnimalPadCleanAnim(const std::string& slotName, GameObject& crust) {
    PlaySound("eye_1_swap_particle");
    SpawnParticle(CleanPadParticle::kCrustGone, crust.Position(), crust, 20);
    // The last crust skips the test for the side below: both eyes open, whichever was wiped last.
    if (++clearCount >= kCrusts) {
        trashBox->BoxIn();
        padActivity->SetPadAnimalSkelAnim(false, true);
        return;
    }
    // "eyebooger_l" is the crust on the viewer's left.
    const size_t cut = slotName.find('_');
    // Keeps what follows the first underscore; the next line cuts at a further one, so
    // "eyebooger_l_2" would still be left. A name without an underscore gives an empty side and
    // counts as right.
    const std::string_view side = cut == std::string::npos ? "" : std::string_view(slotName).substr(cut + 1);
    padActivity->SetPadAnimalSkelAnim(side.substr(0, side.find('_')) == "l", false);
}

void EyeCleanPad::OnRelease() {
    GrabObjectBase::OnRelease();
    padSkelAnim->Loop("idle");
    // A drop that misses the bin leaves the pad in play and brings the guide back.
    if (!DropTargetAt<TrashBox>(Position())) return PlayGuide();
    PlaySound("eye_1_swap_throw");
    // Touch goes off before the bin takes over, so that the pad can't be grabbed out of the throw.
    SetActiveTouch(false);
    SetParent(trashBox);
    trashBox->BoxOut(this, {this, [this] { padSkelAnim->sortingOrder = kInBinOrder; }},
                     {this, &EyeCleanPad::PadThrowEnd});
}

void EyeCleanPad::PadThrowEnd() {
    if (padActivity) padActivity->ReadyToMicroScope();
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_01_EyeCleanPad
