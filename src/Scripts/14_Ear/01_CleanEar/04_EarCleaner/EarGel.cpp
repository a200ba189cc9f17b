/*
 * Carries one wax spot through covering, softening and wiping, with the gel sprite and the wax
 * slot on the ear's skeleton fading together. The collider marks whose turn it is: ScaleUpGel
 * turns it off, FadeEvent turns it on again for the cotton, and RemoveGel turns it off for good.
 */
#include "Scripts/14_Ear/01_CleanEar/04_EarCleaner/EarGel.h"

#include "Scripts/14_Ear/01_CleanEar/CleanEarActivity.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_04_EarCleaner {

REGISTER_COMPONENT(EarGel);

void EarGel::Describe(Fields<EarGel>& fields) { REQUIRED_FIELDS(earSkelAnim, posIndex, gelSr); }

void EarGel::OnCreate() {
    _gelCollider2D = GetComponent<Collider>();
    // A posIndex of 2 gives the slot "earwax_2" and, in OnFirstFrame, the sprite "ear_gel_2".
    _waxSlot = fmt::format("{}{}", _earWaxBaseName, posIndex);
}

void EarGel::OnFirstFrame() {
    if (const auto activity = MasterScene::Current()->GetCurrActivityInstance<ActivityBase>())
        UISetter::SetSprite(gelSr, activity->activityAtlas, fmt::format("{}{}", _earGelBaseName, posIndex));
}

void EarGel::ScaleUpGel(Action scaleCallback) {
    // Off at once, so the bottle can't squirt a spot that is already covered.
    _gelCollider2D->SetEnabled(false);
    PlaySound("ear_3_cleaner_particle_01");
    SpawnParticle(kGelUp, Position(), {}, kCloseUpEffectOrder);
    gelSr->SetActive(true);
    Tweens::Scale(gelSr->Object(), 1, 1).OnComplete(std::move(scaleCallback));
}

void EarGel::FadeEvent(Action fadEndCallback) {
    SpawnParticle(kGelSoften, Position());
    Tweens::Fade(gelSr, kSoftAlpha, 3);
    // The wax is a slot and not an object of its own, so its alpha is written through the skeleton
    // at each step.
    Tweens::Float(this, earSkelAnim->SlotAlpha(_waxSlot), kSoftAlpha, 3, [this](float alpha) {
        earSkelAnim->SetSlotAlpha(_waxSlot, alpha);
    }).OnComplete(this, [this, fadEndCallback] {
        _gelCollider2D->SetEnabled(true);
        if (fadEndCallback) fadEndCallback();
    });
}

void EarGel::SetAlpha(float alpha) {
    gelSr->color = Color(1, 1, 1, alpha);
    earSkelAnim->SetSlotAlpha(_waxSlot, alpha);
}

void EarGel::RemoveGel(Action removeCallback) {
    if (_removed) return;
    _stackDuration += Time::Delta();
    // Half a second of wiping gives 0.6 - 0.3 * 0.5 = 0.45. A full second leaves about 0.3, and
    // the tweens below take that to 0.
    SetAlpha(kSoftAlpha - _subAlpha * (_stackDuration / kTargetDuration));
    if (_stackDuration < kTargetDuration) return;
    // Set before the last fade, so that a late contact neither changes the alpha under the tweens
    // nor starts them again.
    _removed = true;
    _gelCollider2D->SetEnabled(false);
    Tweens::Fade(gelSr, 0, 0.5f);
    Tweens::Float(this, earSkelAnim->SlotAlpha(_waxSlot), 0, 0.5f, [this](float alpha) {
        earSkelAnim->SetSlotAlpha(_waxSlot, alpha);
    }).OnComplete(std::move(removeCallback));
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_04_EarCleaner
