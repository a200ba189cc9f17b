#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Batcher;
class Camera;
class DrawList;
class PageDecoder;

// What the sprite masks that cover a renderer's order do to it.
enum class MaskInteraction { None, Inside, Outside };

// Anything that draws. Running renderers are drawn by sorting order, then from high z to low, then oldest first.
// A subclass may override every hook without calling this class's.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    Renderer();

    // The upright box round what it draws, in the world. A renderer whose box is out of view is not asked to draw.
    virtual Rect Bounds() const = 0;
    // Adds its triangles, in world coordinates. The list already has this renderer's material and masks.
    virtual void Draw(DrawList& list) = 0;
    // While its object is shrunk to nothing, before it grows into view: it may tell the pages it will show.
    virtual void Await(Batcher&) const {}
    // Before a part of the scene is shown, switched off or not: the pages that it may show.
    virtual void ExpectPages(PageDecoder&, bool /*shrunk*/) const {}
    // Once it has been switched off behind a cover, for good or for a while: the pages that it showed.
    virtual void LetGoOfPages(PageDecoder&) const {}
    // As its scene is replaced: the pages that it shows, which live on a moment for the next scene, whose first frames
    // may show them too, such as the patient's own page.
    virtual void HoldPages(std::vector<Asset<Texture>>&) const {}
    // By default, the cameras that see its object's layer. Null stands for the overlay, which is drawn after every
    // camera and whose world coordinates are screen pixels.
    virtual bool IsSeenBy(const Camera* camera) const;

    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    Material material;
    // The canvas that draws this in its own order. While it is under that canvas no camera draws it.
    Ref<Renderer> drawnBy;
};

}  // namespace Engine
