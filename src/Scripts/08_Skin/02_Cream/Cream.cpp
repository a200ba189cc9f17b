/*
 * Lets the dollop be taken from the pot and rubbed over the scratch surfaces that CreamFace
 * assigns to it. The surfaces accept paint only while the cream is held. Each newly reached
 * surface shrinks the dollop, and CreamFace reports each covered one through CreamClearCount,
 * which ends the press at the last.
 */
#include "Scripts/08_Skin/02_Cream/Cream.h"

#include "Scripts/08_Skin/02_Cream/CreamCase.h"
#include "Scripts/08_Skin/SkinParticles.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_02_Cream {

REGISTER_COMPONENT(Cream);

void Cream::Describe(Fields<Cream>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(creamCases, tailParticle);
}

void Cream::OnCreate() {
    GrabObjectBase::OnCreate();
    // Stays untouchable and invisible at first: the pot's complete event enables touch, and
    // TakeFromCase makes the sprite visible.
    SetActiveTouch(false);
    _cream = GetComponent<SpriteRenderer>();
    _cream->color = {0, 0, 0, 0};
    linkObject->completeLinkObjectEvent.Add(this, &Cream::ActiveCream);
}

void Cream::OnPress() {
    GrabObjectBase::OnPress();
    FirstTouchEvent(0, {this, &Cream::TakeFromCase});
    PauseGuide();
    tailParticle->On();
    ArmSurfaces(true);
}

void Cream::TakeFromCase() {
    _cream->color = kWhite;
    RefreshGrabInput(_cream);
    linkObject->GetComponent<CreamCase>()->TouchCase({this, [this] { LeaveHand(); }});
}

void Cream::ArmSurfaces(bool armed) {
    for (const Ref<Painting>& surface : faceCreams) surface->isTouchReady = armed;
}

void Cream::OnDrag() {
    for (const Ref<Painting>& surface : faceCreams) {
        if (!surface->isDrawing) continue;
        // The insert succeeds only the first time a surface is reached, so going over it again
        // costs no cream. This needs a distinct name for each surface.
        if (_hurtCollider.insert(surface->Name()).second) Shrink();
        _noneDrawing = false;
    }
    if (_noneDrawing || IsSoundPlaying("skin_2_cream")) return;
    SpawnParticle(kCreamRub, Position(), this, kUnderToolOrder);
    // The flag is cleared again only when the sound ends, which spaces out the particles too: one
    // burst for each playing of the sound.
    PlaySound("skin_2_cream", {this, [this] { _noneDrawing = true; }});
}

void Cream::Shrink() {
    // One surface reached gives 0.9, and four give 0.6. The default scale changes as well, so the
    // loss outlasts this press.
    defaultScale = Vec2(1 - 0.1f * _hurtCollider.size());
    SetLocalScale(defaultScale * kHeldScale);
}

void Cream::CreamClearCount(int& count) {
    StopSound("skin_2_cream");
    count = ++_clearCount;
    if (_clearCount >= kScratches) EndPress();
}

void Cream::OnRelease() {
    GrabObjectBase::OnRelease();
    tailParticle->Off();
    if (_clearCount >= kScratches) {
        SetActiveTouch(false);
        Tweens::Scale(this, 0, 0.3f);
    } else {
        ResetGuide();
        ArmSurfaces(false);
    }
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_02_Cream
