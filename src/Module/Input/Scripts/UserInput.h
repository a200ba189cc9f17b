#pragma once

#include "Engine/Physics/Collider.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Input {

class UserInput;
using UserInputEvent = Event<UserInput&>;

// Something in the world that can be pressed and dragged. The InputManager picks it by its collider.
class UserInput : public Component {
public:
    enum class EColliderType { Circle, Box, Polygon };

    static void Describe(Fields<UserInput>& fields);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    void RemoveAllListeners();
    void SaveStartPosition() { StartPosition = Position(); }

    // Unless set: the object's circle, box or polygon, in that order.
    Ref<Collider> TouchCollider();
    // To be called after a change of scale, collider or custom padding.
    void RefreshColliderData();
    void ModifyCollsionRadius(float radius);
    void ModifyCollisionSize(Vec2 size);

    // As far towards the point as the permissions and the boundary allow.
    void Move(Vec2 destination);
    // The sorting order of its picture.
    int GetZOrder() const;

    UserInputEvent onPress, onRelease, onDrag;
    bool useClick = true;
    bool useDrag = false;
    // For release listeners: the pointer was let go on the target.
    bool IsEnter = false;
    bool IsClicked = false;
    Vec2 StartPosition;

    Ref<Collider> touchCollider;
    // Follows the touch collider.
    EColliderType colliderType = EColliderType::Circle;

    float customPaddingLeft = 0, customPaddingRight = 0, customPaddingTop = 0, customPaddingBottom = 0;
    bool boundraryScreen = true;
    bool allowXAxis = true, allowLeft = true, allowRight = true;
    bool allowYAxis = true, allowUp = true, allowDown = true;

private:
    std::optional<Rect> MovableArea();
    void RefreshScreenLimits();

    float _limitScreenVertical = 0, _limitScreenHorizontal = 0;
    float _paddingLeft = 0, _paddingRight = 0, _paddingTop = 0, _paddingBottom = 0;
    float _ratio = 0;
    bool _interactable = true;
};

}  // namespace Brelo::Module::Input
