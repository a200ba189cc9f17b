/*
 * Drops a shower head into view, runs it while the child holds it, and sends it away once the tub
 * is done. ObjectIn brings it down, and touch opens when that move ends. Contact with the tub then
 * drives ScalingWaters, whose callback sets _bEnd and ends the press. OnRelease reads that flag to
 * choose between leaving for good and springing back for another try.
 */
#include "Scripts/16_Hot/02_HotBath/HotShower.h"

#include "Scripts/16_Hot/02_HotBath/HotBath.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath {

REGISTER_COMPONENT(HotShower);

void HotShower::Describe(Fields<HotShower>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(hoseLine, waterParticle);
}

void HotShower::OnCreate() {
    GrabObjectBase::OnCreate();
    SetPosition({0, RealSize().y + 4});
    // Input stays off until the drop in ObjectIn has landed, so the shower can't be grabbed on its
    // way down.
    grabInput->SetEnabled(false);
    _showerHead = Object().Child(0).GetComponent<SpriteRenderer>();
    hoseLine->Init();
    hoseLine->SetLine();
}

void HotShower::ObjectIn() {
    PlaySound("hot_4_shower_appear");
    Tweens::MoveY(this, _returnYPos, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        RefreshGrabInput(_showerHead);
        PlayGuide();
        grabInput->SetEnabled(true);
    });
}

void HotShower::OnPress() {
    GrabObjectBase::OnPress();
    PlaySound("hot_4_shower");
    waterParticle->On();
    PauseGuide();
}

void HotShower::OnRelease() {
    if (endObject) return;
    GrabObjectBase::OnRelease();
    StopSound("hot_4_shower");
    waterParticle->Off();
    // Reads and clears the flag in one step, so the finishing branch runs once for one completed
    // bath.
    if (std::exchange(_bEnd, false)) {
        _bathActivity->EndShower();
        ObjectOut(kUp);
        return;
    }
    SetActiveTouch(false);
    Tweens::MoveY(this, _returnYPos, 1).SetEase(Ease::OutBack).OnComplete(this, [this] {
        PlayGuide();
        SetActiveTouch(true);
    });
}

void HotShower::OnContactStay(Collider& other) {
    const Ref<HotBath> tub = other.GetComponent<HotBath>();
    // Without a press, or once the bath has finished, contact with the tub does nothing.
    if (!tub || _bEnd || !grabInput->IsClicked) return;
    _bathActivity->SetLizardShowerAnim(true);
    tub->ScalingWaters({this, [this] {
                            _bEnd = true;
                            EndPress();
                        }});
}

void HotShower::OnContactEnd(Collider& other) {
    // The last contact ends after the release has cleared _bEnd, and must not cut the lizard's joy short.
    if (other.GetComponent<HotBath>() && !_bEnd && !endObject) _bathActivity->SetLizardShowerAnim(false);
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath
