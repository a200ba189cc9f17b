/*
 * Takes one spot from bare to foamed to rinsed. Foaming turns the collider off, so ActiveCollider
 * has to turn it on again before the shower can reach the spot.
 */
#include "Scripts/18_Hoteling/02_Bath/01_ShowerBall/BubbleCollider.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_01_ShowerBall {

REGISTER_COMPONENT(BubbleCollider);

void BubbleCollider::OnCreate() {
    _bubbleAnim = &Object().Child(0);
    _bubbleSkelAnim = _bubbleAnim->GetComponent<SkeletonAnimation>();
    _bubbleCollider = GetComponent<Collider>();
    _bubbleAnim->SetActive(false);
}

void BubbleCollider::OnBubbleAnim() {
    // Without this the ball could touch the same spot twice and count it twice.
    _bubbleCollider->SetEnabled(false);
    _bubbleAnim->SetActive(true);
    _bubbleSkelAnim->Loop(_on);
}

void BubbleCollider::WashStack(Action endWashCallback) {
    if (_bWash) return;
    _washDuration -= Time::Delta();
    // Exactly zero is not enough: with steps of 0.125 seconds the fourth reaches 0 and the fifth
    // washes the spot.
    if (_washDuration >= 0) return;
    _bWash = true;
    _bubbleCollider->SetEnabled(false);
    Washing(std::move(endWashCallback));
}

void BubbleCollider::Washing(Action endWashCallback) {
    constexpr float kSlide = 1, kSeconds = 1;
    Tweens::MoveY(this, Position().y - kSlide, kSeconds);
    Tweens::Fade(_bubbleSkelAnim, 0, kSeconds).OnComplete(this, [callback = std::move(endWashCallback)] {
        callback();
    });
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_01_ShowerBall
