#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Module/Resolution/ResolutionManager.h"

namespace Brelo::Module::Resolution {

// Shows a piece only while all that it draws, its children's too, lies inside the main camera's view, so that no
// shape of screen and no zoom shows a sliver of it. When the view's edge comes across it, its sprites fade out, and
// they fade back in once it is whole again; at its first look it is shown or hidden at once.
class WholeInView : public Component {
public:
    static void Describe(Fields<WholeInView>& fields);
    void OnEnable() override { _looked = false; }
    void OnLateUpdate() override;

    // The box round all that it draws, in the world.
    Rect Bounds() const;
    bool IsWhole() const;
    // From 0, out of sight, to 1, whole.
    float Shown() const { return _shown; }

    float fadeSeconds = 0.18f;
    // How far inside the view's edge it must keep, in world units.
    float margin = 0;

private:
    struct Piece {
        Ref<SpriteRenderer> renderer;
        float alpha;
    };

    void Show(float shown);

    std::vector<Piece> _pieces;
    float _shown = 1;
    bool _looked = false;
    bool _captured = false;
};

}  // namespace Brelo::Module::Resolution
