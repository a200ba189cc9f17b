#include "Scripts/97_Run/BlinkTutorialChecker.h"

#include "Scripts/97_Run/TouchFoot.h"

namespace Pomuru_Vetaria::Scripts::_97_Run {

REGISTER_COMPONENT(BlinkTutorialChecker);

void BlinkTutorialChecker::StartChecker() {
    _timer = After(4, [this] { _bBlink = true; });
}

void BlinkTutorialChecker::ResetChecker() {
    _timer.Stop();
    StartChecker();
}

void BlinkTutorialChecker::OnContactEnd(Collider& other) {
    const Ref<TouchFoot> foot = other.GetComponent<TouchFoot>();
    // A tap inside the trigger ends the contact too, and so does leaving the scene.
    if (!_bBlink || !foot || foot->Object().IsDoomed() || !Object().IsActive()) return;
    foot->PlayTouchGuide();
    _bBlink = false;
    ResetChecker();
}

}  // namespace Pomuru_Vetaria::Scripts::_97_Run
