/*
 * Builds tween sequences out of a few shared pieces: Begin ties a sequence to its object and adds
 * the opening wait and sound, and Through, Hint, Bob, Arc and Squash add the usual patterns of
 * steps. Where a builder reads the object's pose, it does so once, while building, and works out
 * fixed target values from it; the object should therefore be at rest at that moment. The sprite
 * setters all fetch through Require, which throws when there is no atlas.
 */
#include "Scripts/Common/UISetter.h"

namespace Scripts::Common::UISetter {

namespace {

using namespace Tweens;
using Values = std::initializer_list<float>;
using Builder = Tween (*)(ObjectRef, float, float);

constexpr float kPulseRest = 4;
constexpr float kHintRest = 3;

// A sequence of the object that begins with a wait and a sound.
Tween Begin(ObjectRef object, float wait = 0, Key soundKey = "") {
    const Tween sequence = Sequence(*object).AppendInterval(wait);
    // The sound is a step of the sequence, so it comes after the wait and again with each loop.
    // The capture copies the string, because Key is a reference and the caller's string may be
    // gone by then.
    if (!soundKey.empty()) sequence.AppendCallback(object, [soundKey] { PlaySound(soundKey); });
    return sequence;
}

// Appends a step of equal length to each value.
Tween Through(Tween sequence, Builder build, ObjectRef object, Values values, float stepSeconds,
              Ease ease = kDefaultEase) {
    // The ease applies to each step by itself, so the motion eases anew towards each value.
    for (const float value : values) sequence.Append(build(object, value, stepSeconds).SetEase(ease));
    return sequence;
}

Tween FadeThrough(Tween sequence, Ref<SpriteRenderer> renderer, Values alphas, float stepSeconds) {
    for (const float alpha : alphas) sequence.Append(Tweens::Fade(renderer, alpha, stepSeconds));
    // Here the ease is set on the sequence as a whole, not on each fade as in Through.
    return sequence.SetEase(Ease::Linear);
}

// Four swings, with a rest before them, or after them when the hint is to start at once.
Tween Hint(Builder build, ObjectRef object, Values values, float seconds, Key soundKey, bool atOnce) {
    // The loop has the same length either way. With seconds = 1 it is a 3 second rest and four
    // swings of 0.25, and atOnce only moves the rest to the end.
    return Through(Begin(object, atOnce ? 0 : kHintRest, soundKey), build, object, values, seconds / 4)
        .AppendInterval(atOnce ? kHintRest : 0);
}

Tween Bob(Builder build, ObjectRef object, float y, float reach, float duration) {
    // With y = 2 and reach = 0.5 the stops are 2.5, 2, 1.5 and 2. Ending at y lets the loops join
    // without a jerk, and a negative reach starts downwards.
    return Through(Begin(object), build, object, {y + reach, y, y - reach, y}, duration / 4, Ease::Linear)
        .SetLoops(kEndless);
}

Tween Arc(Builder moveX, Builder moveY, ObjectRef object, Vec2 from, Vec2 to, float height, float duration,
          Action atTop) {
    // The height counts from the midpoint, not from the higher end. Going from y = 0 to y = 10
    // with height 2, the middle is at 7, still below the target.
    const Vec2 top = (from + to) / 2.0f + Vec2(0, height);
    // The vertical move slows down towards the middle and speeds up after it, as in a throw. The
    // callback sits between the halves, so it runs when the object is at the middle point.
    return Begin(object)
        .Append(moveX(object, top.x, duration / 2).SetEase(Ease::InQuad))
        .Join(moveY(object, top.y, duration / 2).SetEase(Ease::OutQuad))
        .AppendCallback(std::move(atTop))
        .Append(moveX(object, to.x, duration / 2).SetEase(Ease::OutQuad))
        .Join(moveY(object, to.y, duration / 2).SetEase(Ease::InQuad));
}

Tween Squash(Tween sequence, ObjectRef object, Vec2 rest, float downSeconds, float upSeconds) {
    // Wider and lower, then back: a rest scale of (2, 2) goes to (2.2, 1.8) and returns.
    return sequence.Append(Scale(object, rest * Vec2(1.1f, 0.9f), downSeconds)).Append(Scale(object, rest, upSeconds));
}

Asset<Sprite> Require(const Asset<Atlas>& atlas, std::string_view name) {
    if (!atlas) throw std::logic_error(fmt::format("there is no atlas to take \"{}\" from", name));
    return atlas->Get(name);
}

}  // namespace

Tween TweenTouchGuideWithScale(ObjectRef gameObject, int loopCount, Key soundKey, bool init) {
    // The callee takes the sound before the loop count, the reverse of the order here.
    return TweenTouchGuideWithCustomScale(gameObject, 1.1f, 1.2f, soundKey, loopCount, init);
}

Tween TweenTouchGuideWithCustomScale(ObjectRef gameObject, float minScale, float maxScale, Key soundKey, int loopCount,
                                     bool init) {
    const Vec2 rest = gameObject->LocalScale();
    // A loop is a 4 second rest and 0.8 seconds of pulses. With init the rest is left out
    // altogether, not moved to the end as in Hint, so the loops follow each other without a pause.
    return Begin(gameObject, init ? 0 : kPulseRest, soundKey)
        .Append(Scale(gameObject, rest * minScale, 0.2f))
        .Append(Scale(gameObject, rest, 0.2f))
        .Append(Scale(gameObject, rest * maxScale, 0.3f))
        .Append(Scale(gameObject, rest, 0.1f))
        .SetLoops(loopCount);
}

Tween TweenTouchGuideWaitScaleWave(ObjectRef trans, Action startCallback, float defaultScale) {
    return TweenTouchGuideWaitScaleWave(trans->ChildRefs(), std::move(startCallback), defaultScale);
}

Tween TweenTouchGuideWaitScaleWave(const std::vector<Ref<GameObject>>& gameObjects, Action startCallback,
                                   float defaultScale) {
    constexpr float kLag = 0.1f;
    // For an empty list startCallback is never called.
    if (gameObjects.empty()) return {};
    // The wave outlasts any one of its objects, so it belongs to what holds them.
    GameObject* const holder = gameObjects[0]->Parent();
    const Tween wave =
        Begin(holder ? holder : gameObjects[0].Get(), kPulseRest).AppendCallback(std::move(startCallback));
    for (size_t i = 0; i < gameObjects.size(); ++i) {
        const ObjectRef object = gameObjects[i];
        // Insert places each pulse at its own time, so that they overlap: the first starts at 4.0
        // seconds, the second at 4.1, and each lasts 0.4. The objects end at defaultScale,
        // whatever scale they had before.
        wave.Insert(kPulseRest + i * kLag,
                    Through(Begin(object), Scale, object, {defaultScale * 1.1f, defaultScale}, 0.2f, Ease::Linear));
    }
    return wave.SetLoops(kEndless);
}

Tween TweenTouchGuideRotate(ObjectRef trans, int loopCount, Key soundKey, bool isClockWise) {
    // A sine stays between -1 and 1, so q shifts the swings by 1 at most. At rotation 0 it is 0,
    // and the clockwise values are -15, 15, -7 and 7.
    const float q = std::sin(Radians(trans->Rotation()) / 2);
    const float way = isClockWise ? -1 : 1;
    return Through(Begin(trans, kHintRest, soundKey), RotateBy, trans,
                   {q + 15 * way, q - 15 * way, q + 7 * way, q - 7 * way}, 0.2f)
        .SetLoops(loopCount);
}

Tween TweenScaleBreath(ObjectRef breathObj, float scale, float duration) {
    // Only the way to the target is built; the yoyo loop plays it backwards for the return. The
    // scale is the target itself, not a factor on the current one.
    return Begin(breathObj).Append(Scale(breathObj, scale, duration)).SetLoops(kEndless, LoopType::Yoyo);
}

Tween TweenSmoothBlinkLoop(Ref<SpriteRenderer> renderer) {
    // This replaces the whole colour, so a tint on the renderer is lost. It runs at once, to match
    // the alpha of 0 at which each loop ends, and again on a rewind.
    const auto hide = [renderer] { renderer->color = kWhite.WithAlpha(0); };
    hide();
    return FadeThrough(Begin(renderer, 0.2f), renderer, {1, 0.5f, 1, 0}, 0.3f)
        .SetLoops(kEndless)
        .OnRewind(renderer, hide);
}

Tween TweenDamageBlink(Ref<SkeletonAnimation> blinkObject, int blinkCount, Action endCallback) {
    const Tween blink = Begin(blinkObject);
    // One blink is 0.1 seconds hidden and 0.1 shown, so the default two take 0.4.
    for (const float alpha : {0, 1}) {
        blink.AppendCallback(blinkObject, [=] { blinkObject->SetAlpha(alpha); }).AppendInterval(0.1f);
    }
    // The sequence must outlive its end, since the completion handler rewinds it for the next use.
    // endCallback runs before that rewind.
    return blink.SetLoops(blinkCount).SetAutoKill(false).Pause().OnComplete(blinkObject, [=] {
        endCallback();
        blink.Rewind();
    });
}

Tween TweenBlink(Ref<SpriteRenderer> renderer, Key soundKey, int loopCount, float delay) {
    const auto setAlpha = [renderer](float alpha) { return Action(renderer, [=] { renderer->SetAlpha(alpha); }); };
    renderer->color = kWhite.WithAlpha(0);
    const Tween blink = Begin(renderer, 0, soundKey).AppendCallback(setAlpha(1));
    // The shown spells shorten while the dark ones stay at 0.1, so the blinking quickens. A round
    // takes 0.75 seconds and ends visible, and the delay then holds the picture on screen.
    for (const float shown : {0.2f, 0.15f, 0.1f}) {
        blink.AppendInterval(shown).AppendCallback(setAlpha(0)).AppendInterval(0.1f).AppendCallback(setAlpha(1));
    }
    return blink.AppendInterval(delay).SetLoops(loopCount);
}

Tween TweenWarningBlink(Ref<SpriteRenderer> blinkSR, Key soundKey, int loopCount) {
    // Each loop ends faded out, so the next has to set full alpha first.
    const Tween blink = Begin(blinkSR, 0, soundKey).AppendCallback(blinkSR, [blinkSR] { blinkSR->SetAlpha(1); });
    return FadeThrough(blink, blinkSR, {0.5f, 1, 0.3f, 1}, 0.3f)
        .Append(Tweens::Fade(blinkSR, 0, 0.2f))
        .SetLoops(loopCount);
}

Tween TweenShakeLoop(ObjectRef shakeObject, Key soundKey, float time, int loop, bool init) {
    const float x = shakeObject->Position().x;
    return Hint(MoveX, shakeObject, {x + 0.3f, x - 0.3f, x + 0.3f, x}, time, soundKey, init).SetLoops(loop);
}

Tween TweenLocalShakeLoop(ObjectRef shakeObject, float shakeDistance, Key soundKey, float time, int loop,
                          bool firstMove) {
    const float x = shakeObject->LocalPosition().x;
    // Swings to one side only: with a distance of 0.3 the offsets are 0.3, 0, 0.15 and 0. A
    // negative distance swings the other way.
    return Hint(LocalMoveX, shakeObject, {x + shakeDistance, x, x + shakeDistance / 2, x}, time, soundKey, firstMove)
        .SetLoops(loop);
}

Tween TweenFloatingLocalMoveY(ObjectRef object, float intervalY, float duration, bool isRandomDir) {
    // With isRandomDir about half of the calls start downwards, so that neighbours need not move
    // in step. The direction is drawn once and holds for all loops.
    const float way = isRandomDir && Random::Float() > 0.5f ? -1 : 1;
    return Bob(LocalMoveY, object, object->LocalPosition().y, intervalY / 2 * way, duration);
}

Tween TweenFloatingMoveY(ObjectRef floatingObject, float intervalY, float duration) {
    const Vec2 rest = floatingObject->Position();
    // Rewinding restores the full position saved at the build, x included.
    return Bob(MoveY, floatingObject, rest.y, intervalY / 2, duration).OnRewind(floatingObject, [=] {
        floatingObject->SetPosition(rest);
    });
}

Tween TweenWrongRotate(ObjectRef object, Action endCallback, Key soundKey, float angle) {
    const float rest = object->Rotation();
    const Tween wiggle = Begin(object, 0, soundKey);
    // From a rest of 10 with an angle of 5 it turns to 15, 10, 5 and 10, in 0.4 seconds.
    for (const float to : {rest + angle, rest, rest - angle, rest}) wiggle.Append(Rotate(object, to, 0.1f));
    return wiggle.OnComplete(std::move(endCallback));
}

Tween TweenScaleBeatCustomScale(ObjectRef object, float scaleMul, float duration, int loopCount) {
    const Tween beat = Begin(object);
    // The scale is read while the steps are being made, before they play, so the factors do not
    // compound.
    for (const float factor : {scaleMul, 1.0f, scaleMul, 1.0f})
        beat.Append(Scale(object, object->LocalScale() * factor, duration / 4));
    return beat.SetLoops(loopCount);
}

Tween CustomLocalJumpSequence(ObjectRef jumpObj, Vec2 targetPos, float jumpHeight, float duration,
                              Action highestCallback) {
    // The start is a local position, so targetPos must be in the space of the object's parent too.
    return Arc(LocalMoveX, LocalMoveY, jumpObj, jumpObj->LocalPosition(), targetPos, jumpHeight, duration,
               std::move(highestCallback));
}

Tween CustomJumpSequence(ObjectRef jumpObj, Vec2 targetPos, float jumpHeight, float duration, Action highestCallback) {
    return Arc(MoveX, MoveY, jumpObj, jumpObj->Position(), targetPos, jumpHeight, duration, std::move(highestCallback));
}

Tween BounceSequence(ObjectRef bounceObj, Vec2 defualtScale) {
    // The rest scale comes from the caller and is not read from the object, so building this in
    // mid-bounce does not take a squashed scale for the rest.
    return Squash(Begin(bounceObj), bounceObj, defualtScale, 0.3f, 0.2f).SetAutoKill(false).Pause();
}

Tween LoopBounceSequence(ObjectRef bounceObj, Vec2 defualtScale, float duration, int loops, bool randomDelay) {
    // The delay is drawn once and is part of the loop, so it comes back before each bounce.
    const Tween bounce = Begin(bounceObj, randomDelay ? Random::Float(0, 0.2f) : 0);
    return Squash(bounce, bounceObj, defualtScale, duration * 0.33f, duration * 0.33f).SetLoops(loops);
}

Tween ReleaseScaleEvent(ObjectRef object, Key soundKey, float endScale, float addScale, float duration) {
    // With the defaults it overshoots to 1.1 in 0.2 seconds, dips to 0.8 in 0.2 and settles at 1
    // in 0.1.
    return Through(Begin(object, 0, soundKey), Scale, object, {endScale + addScale, endScale - 2 * addScale},
                   duration * 0.4f, Ease::Linear)
        .Append(Scale(object, endScale, duration * 0.2f).SetEase(Ease::Linear));
}

Tween ImmediatelyScaleEvent(ObjectRef scaleObject, float maxScale, Key soundKey, float duration) {
    // It ends at scale 1, whatever the scale was before.
    return Through(Begin(scaleObject, 0, soundKey), Scale, scaleObject, {maxScale, 1}, duration / 2, Ease::Linear);
}

Tween BounceScaleEvent(ObjectRef gameObj, Key soundKey) {
    return BounceScaleEvent(gameObj, {0.05f, 0.1f}, 0.5f, soundKey);
}

Tween BounceScaleEvent(ObjectRef gameObj, Vec2 scaleForce, float duration, Key soundKey) {
    const Tween bounce = Begin(gameObj, 0, soundKey);
    const Vec2 squash(scaleForce.x, -scaleForce.y);
    // The squash is added to the scale, not multiplied. From (1, 1) with a force of (0.05, 0.1) it
    // goes to (1.05, 0.9), (0.95, 1.1) and back. The three steps take a fifth of the duration
    // each, so 0.5 gives 0.3 seconds of motion.
    for (const float way : {1, -1, 0})
        bounce.Append(Scale(gameObj, gameObj->LocalScale() + squash * way, duration * 0.2f));
    return bounce;
}

Tween SetDragGuideSeq(ObjectRef stick, bool initMove, bool loop, bool dirMinus, Key soundKey, float pow,
                      float duration) {
    // The conditional yields a float, which selects the overload with prevDelay; a bool here would
    // call this one again.
    return SetDragGuideSeq(stick, initMove ? 0 : kHintRest, loop, dirMinus, soundKey, pow, duration)
        .AppendInterval(initMove ? kHintRest : 0);
}

Tween SetDragGuideSeq(ObjectRef stick, float prevDelay, bool loop, bool dirMinus, Key soundKey, float pow,
                      float duration) {
    const float y = stick->LocalPosition().y;
    // The stick moves out to one side and back twice: from y = 0 with pow = 0.1 it visits 0.1, 0,
    // 0.1 and 0.
    const float out = dirMinus ? y - pow : y + pow;
    return Through(Begin(stick, prevDelay, soundKey), LocalMoveY, stick, {out, y, out, y}, duration / 4, Ease::Linear)
        .SetLoops(loop ? kEndless : 1);
}

void SetActive(ObjectRef object, bool active) {
    if (object) object->SetActive(active);
}

void SetSprite(ObjectRef obj, const Asset<Atlas>& atlas, std::string_view name) {
    if (!obj) return;
    const Ref<SpriteRenderer> renderer = obj->GetComponent<SpriteRenderer>();
    // A sprite renderer wins when the object has both. If it has neither, the image overload gets
    // null and does nothing.
    renderer ? SetSprite(renderer, atlas, name) : SetSprite(obj->GetComponent<UiImage>(), atlas, name);
}

void SetSprite(Ref<SpriteRenderer> ren, const Asset<Atlas>& atlas, std::string_view name) {
    // The atlas is looked at only when there is a target, so a missing atlas goes unnoticed with a
    // missing renderer.
    if (ren) ren->sprite = Require(atlas, name);
}

void SetSprite(Ref<UiImage> img, const Asset<Atlas>& atlas, std::string_view name) {
    if (img) img->sprite = Require(atlas, name);
}

void ExpectSprite(const Asset<Atlas>& atlas, std::string_view name, bool shrunk) {
    // A null sprite is skipped quietly, but a missing atlas still throws.
    if (const Asset<Sprite> sprite = Require(atlas, name)) ExpectPageOf(*sprite, shrunk);
}

void InitializeSkeletonAnimation(Ref<SkeletonAnimation> skelAnim, const std::string& skinName) {
    if (skelAnim) skelAnim->Initialize(skinName);
}

}  // namespace Scripts::Common::UISetter
