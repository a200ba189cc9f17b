/*
 * Moves from thread to thread on their completion events, then ties them together, lets the cut's
 * animation run and calls for the gauze.
 */
#include "Scripts/08_Skin/07_Pad/StitchController.h"

#include "Scripts/08_Skin/SkinActivity.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_07_Pad {

REGISTER_COMPONENT(StitchController);

void StitchController::Describe(Fields<StitchController>& fields) { REQUIRED_FIELDS(threads, hurtAnim); }

void StitchController::OnCreate() {
    for (const Ref<Thread>& thread : threads) thread->onCompleteStitch.Add(this, &StitchController::CompleteStitch);
}

void StitchController::CompleteStitch() {
    // With three threads, the first two completions show threads 1 and 2; the third brings the
    // index to 3 and closes the cut.
    if (++_threadIndex < threads.size()) return threads[_threadIndex]->SetActive(true);
    PlaySound("skin_7_close");
    hurtAnim->timeScale = 1;
    for (const Ref<Thread>& thread : threads) thread->Tie();
    CurrentActivity<SkinActivity>()->ReadyToPad();
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_07_Pad
