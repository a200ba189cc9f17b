#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {

class DrawList;

// What a canvas draws in a rectangle: an image or a text, one to an object.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    RectTransform& RectTr() const;
    void SetAlpha(float alpha) { color.a = alpha; }

    // The upright box round what it draws, in the world.
    virtual Rect Bounds() { return RectTr().WorldBounds(); }
    virtual void Draw(DrawList& list) = 0;
    void OnLoaded() override { RectTr(); }

    Color color;
    // A control's shade while it is pressed or switched off; multiplies the colour.
    Color tint;
    // Catches pointers, even when it is fully clear.
    bool raycastTarget = true;
    Material material;

private:
    mutable Ref<RectTransform> _rect;
};

}  // namespace Engine
