#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_02_RemoveForeign {

// A speck of dust or a bit of leaf stuck on the eye. Half a second of rubbing, in as many strokes as it takes, flicks
// it off.
class EyeForeign : public Component {
public:
    void OnCreate() override;

    // One step of rubbing.
    void CleanStack(bool dropLeft, Action dropCallback);
    void Drop(bool dropLeft);
    bool IsStuck() const { return bodyCollider2D && bodyCollider2D->IsEnabled(); }

    Ref<SpriteRenderer> foreignSr;
    Ref<Collider> bodyCollider2D;
    Vec2 dropPos;
    float addPosX = 2;
    float cleanDurationStack = 0;
    float endDuration = 0.5f;
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_02_RemoveForeign
