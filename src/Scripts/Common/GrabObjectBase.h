#pragma once

#include "Engine/Graphics/Renderer.h"
#include "Engine/Physics/Physics.h"
#include "Module/Input/Scripts/InputManager.h"
#include "Scripts/Common/LinkObjectBase.h"

namespace Scripts::Common {

class SupportHand;

// Anything that the child drags. Its object also has a UserInput, a Rigidbody and a BoxCollider, and its first child is
// its picture (the template Common/Tool). An override of a hook calls this class's first.
class GrabObjectBase : public Component {
public:
    struct Padding {
        float right = 0, left = 0, top = 0, bottom = 0;
    };

    static constexpr float kHeldScale = 1.1f;

    static void Describe(Fields<GrabObjectBase>& fields);
    void OnLoaded() override { FindParts(); }
    void OnCreate() override;
    void OnDestroy() override { KillTouchGuide(); }
    // The tool makes contacts only from its press to its release.
    virtual void OnPress();
    virtual void OnDrag() {}
    virtual void OnRelease();

    // Switching off drops a press without its release.
    void SetActiveTouch(bool isActive);
    void SetActiveLinkObject(bool active);

    // Fits the touch box round the pictures and the tool's own position.
    void RefreshGrabInput(const Renderer* objectRenderer, bool addScale = false);
    template <std::derived_from<Renderer> Kind>
    void RefreshGrabInput(const std::vector<Ref<Kind>>& objectRenderers, bool addScale = false) {
        FitTo({objectRenderers.begin(), objectRenderers.end()}, addScale);
    }
    void RefreshGrabColliderInput(Rect bounds);
    void SetRuntimePadding();
    void SetCustomPadding();
    // Takes effect at the next fit or SetCustomPadding.
    void SetCustomPaddingValue(Padding addPadding);

    // Acts only until firstTouch is set: turns the first child to the angle at which the tool is held.
    void FirstTouchEvent(float rotationValue = 0, Action startCallback = {}, Action rotationEndCallback = {});
    // Raises the grabEvent of the hand that brought the tool, which then sinks away. Only while the tool is in the
    // hand, so a tool may call it at every press.
    void LeaveHand(bool linear = false);
    bool IsInHand() const;
    // The usual press: the tool leaves the hand whenever it is taken from it (also after ReturnTool), and at the first
    // touch it turns, and then its touch box is fitted to the picture, if given.
    void TakeFromHand(float rotationValue = 0, Ref<Renderer> picture = {}, bool linear = false);

    // What a released tool lies on, or nothing.
    static Ref<GameObject> GetReleaseOverlapPointObject(Vec2 point);
    static Ref<GameObject> GetReleaseOverlapCircleObject(Vec2 point);
    // The first of what lies there that has this tag, however much else lies over it, or nothing.
    static Ref<GameObject> TaggedObjectAt(Vec2 point, std::string_view tag);
    // The T of what lies there, or nothing.
    template <class T>
    static Ref<T> DropTargetAt(Vec2 point) {
        const Ref<GameObject> object = GetReleaseOverlapPointObject(point);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // A finished tool stays where it is, untouchable, and the tween is empty.
    Tween ReturnToPosition(Action returnCallback = {}, bool isSliding = false, float jumpPowValue = 0.2f,
                           float duration = 0.5f);
    // Finishes the tool and flies it off the screen.
    Tween ObjectOut(Vec2 dir, Action endCallback = {}, float duration = 1);

    // The pulse, and the bob of a floating tool.
    void PlayGuide();
    void PauseGuide();
    void ResetGuide();
    // The pulse alone.
    void PlayTouchGuide();
    void PlayTouchGuideOnce();
    void KillTouchGuide() { _touchGuideSeq.Kill(); }
    void SetFloatingGuide();

    Ref<SupportHand> supportHand;
    // Raised by a rub target that is done, with its slot's name and its object.
    Event<const std::string&, GameObject&> onCompleteCallback;
    // Raised by a rub target at each contact step of rubbing, with the step's seconds.
    Event<float> onDragCallback;
    // The working tip, which takes the place of the body while the tool is held.
    Ref<Collider> reactCollider2D;
    Ref<UserInput> grabInput;
    bool isFloating = true;
    Vec2 defaultScale{1, 1};
    Ref<Rigidbody> bodyRigidbody2D;
    Ref<BoxCollider> bodyCollider2D;
    Vec2 returnPos;
    bool firstTouch = false;
    Ref<LinkObjectBase> linkObject;
    std::string selectSoundKey, returnSoundKey, outSoundKey, touchGuideSoundKey;
    float right = 0, left = 0, top = 0, bottom = 0;
    bool endObject = false;

private:
    void FindParts();
    void FitTo(const std::vector<const Renderer*>& renderers, bool addScale);
    void SetHeld(bool held);
    Routine CStayInReach();

    Tween _touchGuideSeq, _onceTouchGuideSeq, _floatingGuideSeq;
    RoutineHandle _reachWatch;
};

}  // namespace Scripts::Common
