#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Module/Resolution/ResolutionManager.h"

namespace Brelo::Module::Resolution {

// Shows a piece only while all that it draws, its children's too, lies inside the main camera's view, so that no
// shape of screen and no zoom shows a sliver of it. When the view's edge comes across it, its sprites fade out, and
// they fade back in once it is whole again; at its first look it is shown or hidden at once. While a zoom or a pan
// is carrying the edge towards it, it fades out ahead of the edge, so that the edge finds it already gone.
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
    // How far each side of the box keeps inside the view: left, bottom, right, top.
    glm::vec4 Clearance() const;
    // Seconds until the view's edge reaches the box at the pace it came the last two frames; none while it keeps away.
    std::optional<float> SecondsToEdge(float delta);

    std::vector<Piece> _pieces;
    float _shown = 1;
    bool _looked = false;
    bool _captured = false;
    std::optional<glm::vec4> _clearance;
    glm::vec4 _closing{};
};

}  // namespace Brelo::Module::Resolution
