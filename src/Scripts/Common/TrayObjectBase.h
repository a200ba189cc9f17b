#pragma once

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Module/Input/Scripts/UserInput.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// An item on a tray. It cannot be touched until the tray has slid in.
class TrayObjectBase : public Component {
public:
    static void Describe(Fields<TrayObjectBase>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { startLocalPosition = returnLocalPos = LocalPosition(); }

    virtual void OnPress();
    virtual void OnRelease() { SetHeld(false); }
    virtual void OnDrag(UserInput&) {}

    void SetTouchable(bool active);
    // To where it was at the last press, or to its place on the tray.
    void ReturnToPosition(Action returnCallback = {});
    void ReturnToLocalPosition(Action returnCallback = {});

    Ref<GameObject> parentTray;
    int myIndex = -1;
    std::string spriteName;
    Vec2 returnWorldPos, returnLocalPos;
    std::string selectSoundKey, returnSoundKey;
    Vec2 defaultScale;
    Ref<UserInput> bodyInput;
    Ref<BoxCollider> bodyCollider;
    bool useGrabScale = true;
    Ref<Collider> reactCollider2D;
    Vec2 startLocalPosition;
    Ref<Rigidbody> bodyRigidbody2D;

private:
    void SetHeld(bool held);
    void ReturnBy(Tween jump, Action returnCallback);
};

}  // namespace Scripts::Common
