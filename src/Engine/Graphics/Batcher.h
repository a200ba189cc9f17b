#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Frame.h"

namespace Engine {

// Turns shapes into a short list of commands for the painter. Only Graphics itself needs this.
class Batcher {
public:
    static constexpr int kNone = -1;

    // In screen pixels, premultiplied.
    struct ScreenVertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    // Shapes of one style can share a draw call.
    struct Style {
        const Texture* texture = nullptr;
        // Null for the plain shader.
        const Material* material = nullptr;
        PixelRect clip;
        int mask = kNone;
        bool outsideMask = false;
        // Only for the shapes of a mask.
        float cutoff = 0;

        bool operator==(const Style&) const = default;
    };

    // Masks are painted into screen-sized layers, one for each depth of nesting.
    struct Command {
        enum class Kind { Clear, Draw, Blur };

        Kind kind;
        // A mask layer, or kNone for the screen.
        int target = kNone;
        PixelRect area;
        Color clearColor;
        Style style;
        // The layer that holds the style's mask.
        int maskLayer = kNone;
        // Some shape is so much smaller than its texture that it needs the halved copies.
        bool shrunk = false;
        // Some shape is drawn large enough to show the texture's own pixels, which the halved copies would blur.
        bool fullSize = false;
        // Screen pixels that its shapes cover, roughly.
        float pixels = 0;
        float blurPixels = 0;
        int firstIndex = 0;
        int indexCount = 0;
        // Its shapes as they were added, one for each sprite or part of a rig: where each ends in its indices.
        int firstPiece = 0;
        int pieceCount = 0;
        // On the screen, where it leaves nothing of what lies below it showing, once it is drawn: once its page is
        // ready, and the page of its mask's shape.
        PixelRect cover;
        const Texture* coverMask = nullptr;
    };

    void BeginFrame(int width, int height, Color bars = kBlack);
    void BeginView(const Affine& toScreen, const Rect& viewport, Color background);
    void EndView(float blurPixels);

    // Forgets what the last renderer set.
    void ResetPen();
    // `opaque`, for the four corners of a quad in the order DrawList::AddQuad gives them: the texture coordinates of a
    // part of it that is wholly opaque.
    void Add(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
             const std::optional<Rect>& opaque = std::nullopt);
    void SetMaterial(const Material& material);
    void SetAdditive(bool additive) { _pen.additive = additive; }
    void SetOpacity(float opacity) { _pen.opacity = opacity; }
    void PushClip(const Rect& worldArea);
    // Undoes the last PushClip or EndMask.
    void Pop();

    void BeginMask();
    void SetCutoff(float cutoff) { _pen.style.cutoff = cutoff; }
    // Returns the mask, which UseMask accepts for the rest of the view.
    int EndMask();
    void UseMask(int mask, bool outside);

    Rect View() const { return _view; }
    float PixelsPerUnit() const { return _toScreen.x.x; }

    const PixelRect& ScreenArea() const { return _screen; }
    const std::vector<ScreenVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Command>& Commands() const { return _commands; }
    // For each command's pieces, the count of its indices up to the end of each.
    const std::vector<int>& PieceEnds() const { return _pieceEnds; }
    FrameFigures Figures() const { return _figures; }
    // Pages that something shrunk to nothing will show as it grows: they are decoded and uploaded meanwhile, and kept,
    // without any frame waiting for them.
    void Await(const Texture* texture);
    const std::vector<const Texture*>& Awaited() const { return _awaited; }

private:
    struct Batch {
        Style style;
        Rect bounds;
        std::vector<std::uint32_t> indices;
        std::vector<int> pieceEnds;
        float pixels = 0;
        bool shrunk = false;
        bool fullSize = false;
        // The largest of its shapes' covers.
        PixelRect cover;
        const Texture* coverMask = nullptr;
    };
    struct Mask {
        int layer;
        std::vector<Batch> shapes;
        // Where its shapes are, and where it is read.
        PixelRect extent;
        PixelRect needed;
        // Where it lets through all of what it masks, and the page of the shape that does.
        PixelRect whole;
        const Texture* wholeFrom = nullptr;
    };
    struct Pen {
        Style style;
        bool additive = false;
        float opacity = 1;
        // The mask being shaped.
        int into = kNone;
    };

    static Batch& BatchFor(std::vector<Batch>& batches, const Style& style, const Rect& bounds);
    void Emit(const Batch& batch, int target, const PixelRect& area);
    void EmitMask(int mask);
    void EmitBlur(float pixels);

    PixelRect _screen;
    PixelRect _viewport;
    Affine _toScreen;
    Rect _view;
    Pen _pen;
    std::vector<Pen> _savedPens;
    std::vector<Batch> _batches;
    std::vector<Mask> _masks;
    std::vector<int> _maskInLayer;

    std::vector<ScreenVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Command> _commands;
    std::vector<int> _pieceEnds;
    FrameFigures _figures;
    std::vector<const Texture*> _awaited;
};

}  // namespace Engine
