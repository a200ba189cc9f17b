#pragma once

#include "Engine/Content/Prefab.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Module/Input/Scripts/UserInput.h"
#include "Scripts/Common/Prelude.h"
#include "Scripts/Common/SIcon.h"

namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect {

class IconController;
class IconRowScroller;

// One patient on the board. A tap chooses it; a touch that travels up or down slides its column instead.
class StageIcon : public Component {
public:
    static void Describe(Fields<StageIcon>& fields);
    void OnCreate() override;

    void InitIcon(Ref<IconController> controller, Ref<IconRowScroller> rowScroller, SIcon iconData,
                  const std::string& spriteName, bool startScaleOne);
    void PlayScaleEvent();
    void RefreshColliderScale();
    void SetIconTouchable(bool touchable);
    bool CheckStartScrolling();
    // The exit of a cured patient. The callback comes when it starts to shrink.
    Tween ClearIconAnim(Action startCallback = {});

    SIcon iconData;
    Prefab touchParticlePref, disappearParticlePref;

private:
    static constexpr float _minScale = 0.95f, _defaultScale = 1;
    static constexpr float _scrollSpeed = 6;
    static constexpr float _startScrollY = 0.05f;

    void OnPress(UserInput& input);
    void OnDrag();
    void OnRelease(UserInput& input);
    void Choose();
    Tween ScaleTo(float scale) { return _scaleTween = Tweens::Scale(this, scale, 0.2f); }

    Ref<SpriteRenderer> _iconSr;
    Ref<BoxCollider> _iconCollider2D;
    Ref<UserInput> _iconInput;
    Ref<IconController> _controller;
    Ref<IconRowScroller> _rowScroller;
    bool _canInteractable = true;
    bool _isScrolling = false;
    bool _bInitTouch = true;
    Vec2 _scrollTouchInit, _prevTouchInitPos;
    Tween _scaleTween;
};

}  // namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect
