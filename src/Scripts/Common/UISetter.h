#pragma once

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Engine/Ui/UiImage.h"
#include "Module/ScreenEffect/Scripts/ScreenData.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// The door between scenes, the game's vocabulary of small motions, and setters that put up with missing targets.
namespace UISetter {

// Refused, and false, while another move is under way. A scene that does not exist leads to the board. endCallBack may
// come after the caller's scene is gone, and then runs only if its owner has outlived that.
bool OnMoveToScene(const std::string& sceneName,
                   ScreenData::ScreenEffectType screenEffectType = ScreenData::ScreenEffectType::Fade,
                   Action endCallBack = {}, Action sceneLoadStartCallback = {}, Vec2 maskPos = {}, bool canAds = false);
bool IsOnMoveScene();
// For a move with the loading picture, or with the iris, a few seconds off: its pictures decode meanwhile, so that its
// first frame has them.
void ExpectLoadingPicture();
void ExpectIris();
// Cover the screen and kill every other motion; the caller lifts the cover. Nothing happens during a scene move.
void FadeInWithWhite(Action endCallback = {});
void FadeInWithBlack(Action endCallback);

// Each builder reads the object's pose now, returns to it, and gives the playing sequence. kEndless loops for ever.
// Where there is a flag `init`, `firstMove` or `initMove`, it starts with the motion instead of the rest before it.
using Key = const std::string&;

Tween TweenTouchGuideWithScale(ObjectRef gameObject, int loopCount = kEndless, Key soundKey = "", bool init = false);
Tween TweenTouchGuideWithCustomScale(ObjectRef gameObject, float minScale = 1.1f, float maxScale = 1.2f,
                                     Key soundKey = "", int loopCount = kEndless, bool init = false);
// Over the object's children, or over a list.
Tween TweenTouchGuideWaitScaleWave(ObjectRef trans, Action startCallback = {}, float defaultScale = 1);
Tween TweenTouchGuideWaitScaleWave(const std::vector<Ref<GameObject>>& gameObjects, Action startCallback = {},
                                   float defaultScale = 1);
Tween TweenTouchGuideRotate(ObjectRef trans, int loopCount = kEndless, Key soundKey = "", bool isClockWise = true);
Tween TweenScaleBreath(ObjectRef breathObj, float scale, float duration = 0.3f);
Tween TweenSmoothBlinkLoop(Ref<SpriteRenderer> renderer);
// Returned paused, and kept for Restart.
Tween TweenDamageBlink(Ref<SkeletonAnimation> blinkObject, int blinkCount = 2, Action endCallback = {});
Tween TweenBlink(Ref<SpriteRenderer> renderer, Key soundKey = "", int loopCount = 1, float delay = 0);
Tween TweenWarningBlink(Ref<SpriteRenderer> blinkSR, Key soundKey = "", int loopCount = 1);
Tween TweenShakeLoop(ObjectRef shakeObject, Key soundKey = "", float time = 1, int loop = kEndless, bool init = false);
Tween TweenLocalShakeLoop(ObjectRef shakeObject, float shakeDistance = 0.3f, Key soundKey = "", float time = 1,
                          int loop = kEndless, bool firstMove = false);
Tween TweenFloatingLocalMoveY(ObjectRef object, float intervalY, float duration = 2, bool isRandomDir = false);
Tween TweenFloatingMoveY(ObjectRef floatingObject, float intervalY, float duration = 2);
Tween TweenWrongRotate(ObjectRef object, Action endCallback = {}, Key soundKey = "", float angle = 5);
Tween TweenScaleBeatCustomScale(ObjectRef object, float scaleMul = 1.1f, float duration = 1, int loopCount = 1);
Tween CustomLocalJumpSequence(ObjectRef jumpObj, Vec2 targetPos, float jumpHeight, float duration,
                              Action highestCallback = {});
Tween CustomJumpSequence(ObjectRef jumpObj, Vec2 targetPos, float jumpHeight, float duration,
                         Action highestCallback = {});
// Returned paused, and kept for Restart.
Tween BounceSequence(ObjectRef bounceObj, Vec2 defualtScale);
Tween LoopBounceSequence(ObjectRef bounceObj, Vec2 defualtScale, float duration, int loops = kEndless,
                         bool randomDelay = true);
Tween ReleaseScaleEvent(ObjectRef object, Key soundKey = "", float endScale = 1, float addScale = 0.1f,
                        float duration = 0.5f);
Tween ImmediatelyScaleEvent(ObjectRef scaleObject, float maxScale = 1.1f, Key soundKey = "", float duration = 0.5f);
Tween BounceScaleEvent(ObjectRef gameObj, Key soundKey = "");
Tween BounceScaleEvent(ObjectRef gameObj, Vec2 scaleForce, float duration = 0.5f, Key soundKey = "");
Tween SetDragGuideSeq(ObjectRef stick, bool initMove = false, bool loop = true, bool dirMinus = false,
                      Key soundKey = "", float pow = 0.1f, float duration = 0.6f);
Tween SetDragGuideSeq(ObjectRef stick, float prevDelay, bool loop = true, bool dirMinus = false, Key soundKey = "",
                      float pow = 0.1f, float duration = 0.6f);

void SetActive(ObjectRef object, bool active);
// On the object's sprite renderer, or else on its image; given one of these, on that one.
void SetSprite(ObjectRef obj, const Asset<Atlas>& atlas, std::string_view name);
void SetSprite(Ref<SpriteRenderer> ren, const Asset<Atlas>& atlas, std::string_view name);
void SetSprite(Ref<UiImage> img, const Asset<Atlas>& atlas, std::string_view name);
// The sprite's page is decoded and uploaded meanwhile, for a picture that is soon to be set and shown.
void ExpectSprite(const Asset<Atlas>& atlas, std::string_view name, bool shrunk = false);
void InitializeSkeletonAnimation(Ref<SkeletonAnimation> skelAnim, const std::string& skinName);

}  // namespace UISetter

}  // namespace Scripts::Common
