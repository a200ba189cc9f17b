#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// A picture that the child changes by stroking it with a brush. The tool that works on it arms it (isTouchReady) when
// pressed and disarms it when released. Its numbers are design pixels, whatever the picture's density.
class PixelSurface : public Component {
public:
    static void Describe(Fields<PixelSurface>& fields);
    void OnCreate() override;
    void OnUpdate() override;

    // Reads its pictures on another thread for the start to come, as its activity is about to come in. A surface does
    // so itself when it is made.
    void ReadAhead();
    // Makes and shows the working copy, with drawing off.
    void SketchInit();
    void SketchStart() { _isTouchEnable = true; }
    virtual void SketchClear(float time = 0);
    void SetTouchEnable(bool isEnable) { _isTouchEnable = isEnable; }
    bool IsTouchEnable() const { return _isTouchEnable; }
    float EraseProgress() const { return float(_curErasedPixel) / _whiteColorCnt; }
    // Shows the working copy; empty before SketchInit.
    Ref<SpriteRenderer> Display() const { return _sketchRenderer; }

    Asset<Sprite> sketchTexture;
    // Where the picture's centre sits; with alignPivot, its pivot, so that it lies where a sprite renderer would show
    // it.
    Vec2 sketchLocalPos;
    bool alignPivot = false;
    int sketchOrder = 0;
    Asset<Sprite> brushTexture;
    int brushRadius = 50;
    // Strokes follow this, a tool's tip, instead of the finger.
    Ref<GameObject> brushPosition;
    int pixelsPerUnit = 100;
    float pixelGap = 13;
    float eraseCompleteProgress = 0.85f;
    float clearTime = 1.5f;
    bool clearWhenSusscess = true;
    std::vector<Ref<SpriteRenderer>> fadeSuccessImgList;
    Event<> onPaintComplete;

    bool isTouchReady = false;
    // The last stamp changed the picture.
    bool isDrawing = false;

protected:
    // Gives the fresh working copy its starting look and says which pixels wait for the brush.
    virtual void Prepare(const Asset<Sprite>& copy) = 0;
    // The least alpha of a brush pixel that does any work.
    virtual int BrushThreshold() const = 0;
    // The brush has reached this run of waiting pixels. True when that counts as a change.
    virtual bool Work(size_t first, size_t count) = 0;
    virtual void TestCompletion() = 0;
    virtual Ref<SpriteRenderer> MakeDisplay();
    virtual void BeginStroke();
    // At a pixel of the working copy.
    virtual void Stamp(Vec2 point);

    // Clear pixels turn opaque, and all others clear.
    static void InvertAlpha(std::vector<Pixel>& pixels);
    void MoveStroke();
    // A surface that does not count up has done what is left of EraseProgress.
    bool HasReachedGoal(bool countsUp) const {
        return (countsUp ? EraseProgress() : 1 - EraseProgress()) >= eraseCompleteProgress;
    }
    void FadeSuccessImage(size_t index, float alpha, float seconds);
    void ReportAfterClearTime();
    std::vector<Pixel>& WorkingPixels() { return _working->Pixels().pixels; }

    // One for each pixel: 1 while the brush would still change it. Searching this keeps a stamp cheap.
    std::vector<std::uint8_t> _waiting;
    int _whiteColorCnt = 0;
    int _curErasedPixel = 0;
    bool _bTouched = false;
    Vec2 _prevTouchPos;

private:
    // A run of the brush's working pixels, from its centre.
    struct BrushRun {
        int x, y, length;
    };
    struct BrushShapes;
    // A sprite's pixels, asked for as the surface is made: read from a page, a sprite takes the decoding of all of
    // it, which is done meanwhile on another thread instead of in the frame that starts the surface.
    struct Asked {
        Asset<Sprite> sprite;
        std::future<Image> pixels;
    };

    static void Ask(const Asset<Sprite>& sprite, Asked& asked);
    static Image Take(const Asset<Sprite>& sprite, Asked& asked);

    void ShapeBrush();
    Vec2 BrushPoint() const;

    Asset<Texture> _working;
    Ref<SpriteRenderer> _sketchRenderer;
    std::shared_ptr<const std::vector<BrushRun>> _brush;
    Asked _sketchAhead;
    Asked _brushAhead;
    // Pixels of the working copy to a design pixel.
    float _density = 1;
    // The picture's bottom left corner, in its own pixels from the surface's origin.
    Vec2 _sketchZeroPos;
    bool _isTouchEnable = false;
};

}  // namespace Scripts::Common
