/*
 * Opens the pot and answers the touch that takes the cream. The start event plays the cap
 * sequence, whose end raises the complete event that lets Cream be touched.
 */
#include "Scripts/08_Skin/02_Cream/CreamCase.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_02_Cream {

REGISTER_COMPONENT(CreamCase);

void CreamCase::Describe(Fields<CreamCase>& fields) {
    fields.Base<LinkObjectBase>();
    REQUIRED_FIELDS(caseCap);
}

void CreamCase::OnCreate() {
    LinkObjectBase::OnCreate();
    // Built once and paused, so nothing moves until PlayOpenSequence.
    _capOpenSeq = Sequence(this).Pause();
    _capOpenSeq.Append(Tweens::LocalMoveY(caseCap, 1.4f, 0.3f));
    // The target depends on the pot's own width, so a wider pot sends its cap further.
    _capOpenSeq.Append(Tweens::MoveX(caseCap, RealSize().x + 4, 0.5f).SetEase(Ease::InBack));
    _capOpenSeq.OnComplete(this, [this] {
        caseCap->SetActive(false);
        PlayGuide();
        completeLinkObjectEvent();
    });
    startLinkObjectEvent.Add(this, &CreamCase::PlayOpenSequence);
}

void CreamCase::PlayOpenSequence() {
    PlaySound("skin_2_case_cap");
    _capOpenSeq.Play();
}

Routine CreamCase::CTouchCase(Action callback) {
    PauseGuide();
    // The callback waits for the tween, so the cream leaves the hand only after the pot has
    // settled.
    co_await UISetter::ReleaseScaleEvent(this);
    callback();
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_02_Cream
