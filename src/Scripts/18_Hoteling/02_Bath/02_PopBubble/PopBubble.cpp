/*
 * Moves one bubble up the screen and handles its pop. InitPopBubble gives it pictures, a rise and
 * an endless sway, which run as separate tweens on y and x. Its life takes one of two ways: the
 * rise completes and the object is destroyed, or a press stops both tweens and shows the burst.
 * Either way it leaves its spawner's care.
 */
#include "Scripts/18_Hoteling/02_Bath/02_PopBubble/PopBubble.h"

#include "Scripts/18_Hoteling/02_Bath/02_PopBubble/BubbleSpawnerController.h"
#include "Scripts/18_Hoteling/02_Bath/HotelBathActivity.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_02_PopBubble {

REGISTER_COMPONENT(PopBubble);

void PopBubble::Describe(Fields<PopBubble>& fields) { REQUIRED_FIELDS(bubbleSr, popSr); }

void PopBubble::OnCreate() {
    _bubbleCol = GetComponent<BoxCollider>();
    _bubbleInput = GetComponent<UserInput>();
    _bubbleInput->onPress.Add(this, &PopBubble::OnPress);
    popSr->SetActive(false);
}

void PopBubble::OnDestroy() {
    // The sway loops without end, so neither tween may outlive the object it moves.
    _upTween.Kill();
    _swaySeq.Kill();
}

void PopBubble::InitPopBubble(Ref<BubbleSpawnerController> controller, const Asset<Atlas>& atlas,
                              const SPopBubbleData& bubbleData) {
    constexpr float kAboveTop = 5, kSway = 0.5f, kBack = 0.3f, kSwaySeconds = 0.75f;
    // Above the visible top, so the bubble is out of sight before it is destroyed.
    _topY = RealSize().y + kAboveTop;
    _controller = controller;
    _parentSpawner = Object().Parent()->GetComponent<PopBubbleSpawner>();

    UISetter::SetSprite(bubbleSr, atlas, bubbleData.bubbleSrName);
    UISetter::SetSprite(popSr, atlas, bubbleData.popSrName);
    bubbleSr->sortingOrder = popSr->sortingOrder = bubbleData.sortOrder;

    _upTween = Rise(bubbleData.speed);

    // The side mirrors the sway: from x = 2 with side 1 it goes to 2.5, 2, 1.7 and 2, three
    // seconds a round, and with side -1 to 1.5, 2, 2.3 and 2.
    const float x = LocalPosition().x, side = Random::Int(0, 2) == 0 ? 1.0f : -1.0f;
    _swaySeq = Sequence(this)
                   .Append(Tweens::LocalMoveX(this, x + side * kSway, kSwaySeconds).SetEase(Ease::Linear))
                   .Append(Tweens::LocalMoveX(this, x, kSwaySeconds).SetEase(Ease::Linear))
                   .Append(Tweens::LocalMoveX(this, x - side * kBack, kSwaySeconds).SetEase(Ease::Linear))
                   .Append(Tweens::LocalMoveX(this, x, kSwaySeconds).SetEase(Ease::Linear))
                   .SetLoops(kEndless);

    // Has to follow SetSprite, since the collider is fitted to the picture; the input is then told
    // of the new shape.
    CommonUtil::UpdateColliderToRenderer(_bubbleCol, bubbleSr, 1);
    _bubbleInput->RefreshColliderData();
    SetLocalScale(Random::Pick(_bubbleSizes));
}

Tween PopBubble::Rise(float speed) {
    return Tweens::MoveY(this, _topY, speed).BySpeed().SetEase(Ease::Linear).OnComplete(this, [this] {
        _swaySeq.Kill();
        // Taken off the spawner before it is destroyed, so the spawner is not left with a dead
        // bubble.
        if (_parentSpawner) _parentSpawner->RemovePopBubble(this);
        Object().Destroy();
    });
}

// The new rise goes from the present height to the same top, so only the pace changes: 7 units
// left at 3.5 take two seconds.
void PopBubble::RefreshSpeed(float value) {
    _upTween.Kill();
    _upTween = Rise(value);
}

void PopBubble::OnPress(UserInput&) {
    // A bubble counts once, however often it is pressed.
    if (_popped) return;
    _popped = true;
    PlaySound("hotel_3_bubble_pop");
    SpawnParticle(HotelBathActivity::kPop, Position());
    _controller->CountPopBubble();
    if (_parentSpawner) _parentSpawner->RemovePopBubble(this);
    _bubbleInput->SetEnabled(false);
    _bubbleCol->SetEnabled(false);
    Tweens::Scale(bubbleSr->Object(), 0, 0.2f);
    popSr->SetActive(true);
    Tweens::Fade(popSr, 0, 0.5f);
    _swaySeq.Kill();
    // Killed after CountPopBubble, because the tenth pop can give bubbles a new rise through
    // RefreshSpeed.
    _upTween.Kill();
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_02_PopBubble
