/*
 * Lets a brush alter a private copy of a sprite. SketchInit makes the copy, marks its non-clear
 * pixels in _waiting and cuts the brush into horizontal runs; after that SketchStart or
 * SetTouchEnable must allow drawing, and isTouchReady arms a stroke. OnUpdate turns the pointer's
 * path into stamps, and Stamp hands the still waiting pixels under the brush to the subclass's
 * Work, which decides how they change. A subclass may set entries of _waiting again to have pixels
 * worked anew.
 */
#include "Scripts/Common/PixelSurface.h"

#include "Engine/Content/Fields.h"
#include "Engine/Input/Input.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/EventSystem.h"
#include "Module/Input/Scripts/InputManager.h"
#include "Scripts/Common/CommonUtil.h"

namespace Scripts::Common {

void PixelSurface::Describe(Fields<PixelSurface>& fields) {
    fields.Optional("sketchTexture", &PixelSurface::sketchTexture)
        .Optional("sketchLocalPos", &PixelSurface::sketchLocalPos)
        .Optional("alignPivot", &PixelSurface::alignPivot)
        .Optional("sketchOrder", &PixelSurface::sketchOrder)
        .Required("brushTexture", &PixelSurface::brushTexture)
        .Optional("brushRadius", &PixelSurface::brushRadius)
        .Optional("brushPosition", &PixelSurface::brushPosition)
        .Optional("pixelsPerUnit", &PixelSurface::pixelsPerUnit)
        .Optional("pixelGap", &PixelSurface::pixelGap)
        .Optional("eraseCompleteProgress", &PixelSurface::eraseCompleteProgress)
        .Optional("clearTime", &PixelSurface::clearTime)
        .Optional("clearWhenSusscess", &PixelSurface::clearWhenSusscess)
        .Optional("fadeSuccessImgList", &PixelSurface::fadeSuccessImgList)
        .Optional("onPaintComplete", &PixelSurface::onPaintComplete);
}

// Every brush shaped, for the surfaces that start with it, mostly several of one activity together.
struct PixelSurface::BrushShapes {
    // The key holds all that decides the runs: the brush sprite, its side in working pixels and
    // the alpha threshold. Surfaces that agree on these share one shape.
    std::map<std::tuple<Asset<Sprite>, int, int>, std::shared_ptr<const std::vector<BrushRun>>> shapes;
};

void PixelSurface::OnCreate() { ReadAhead(); }

void PixelSurface::ReadAhead() {
    Ask(sketchTexture, _sketchAhead);
    Ask(brushTexture, _brushAhead);
}

// Once for each sprite, until it is taken. A sprite of a picture made in the game costs nothing to read.
void PixelSurface::Ask(const Asset<Sprite>& sprite, Asked& asked) {
    if (!sprite || sprite->texture->FileName().empty() || asked.sprite == sprite) return;
    asked = {sprite, sprite->ReadPixelsLater()};
}

// What was asked for, once: a sprite given since, or taken again, is read at once.
Image PixelSurface::Take(const Asset<Sprite>& sprite, Asked& asked) {
    Asked taken = std::exchange(asked, {});
    return taken.sprite == sprite && taken.pixels.valid() ? taken.pixels.get() : sprite->ReadPixels();
}

void PixelSurface::SketchInit() {
    if (!sketchTexture || !brushTexture) throw std::runtime_error(Object().Path() + " needs a picture and a brush");
    _isTouchEnable = _bTouched = false;
    // Turns design pixels into the picture's own. For a sprite of twice kPixelsPerUnit this is 2,
    // so a brushRadius of 50 covers 100 working pixels.
    _density = sketchTexture->pixelsPerUnit / kPixelsPerUnit;
    _working = Texture::FromImage(Take(sketchTexture, _sketchAhead));
    // Two sprites lie over the one working texture: this one keeps the source's scale and pivot
    // and goes to Prepare, while the other is scaled and placed for display.
    const Asset<Sprite> copy = Sprite::FromTexture(_working, sketchTexture->pixelsPerUnit, sketchTexture->pivot);
    const Asset<Sprite> shown =
        Sprite::FromTexture(_working, pixelsPerUnit * _density, alignPivot ? copy->pivot : Vec2(0.5f));

    // A second SketchInit reuses the renderer, so the lines below also undo what an earlier
    // SketchClear faded.
    if (!_sketchRenderer) _sketchRenderer = MakeDisplay();
    _sketchRenderer->SetLocalPosition(sketchLocalPos);
    _sketchRenderer->SetLocalScale(1);
    _sketchRenderer->SetAlpha(1);
    _sketchRenderer->sprite = shown;
    _sketchRenderer->sortingOrder = sketchOrder;
    // A 200 by 100 picture centred on the origin at 100 pixels per unit has its minimum at (-1,
    // -0.5), which gives (-100, -50).
    _sketchZeroPos = (sketchLocalPos + shown->Bounds().min) * shown->pixelsPerUnit;

    const std::vector<Pixel>& pixels = WorkingPixels();
    _waiting.resize(pixels.size());
    _whiteColorCnt = 0;
    // Marks and counts the non-clear pixels in one pass. It has to come before Prepare, which may
    // wipe the working copy; the count is what EraseProgress divides by.
    for (size_t i = 0; i < pixels.size(); ++i) _whiteColorCnt += _waiting[i] = pixels[i].a != 0;
    _curErasedPixel = 0;
    Prepare(copy);
    ShapeBrush();
}

Ref<SpriteRenderer> PixelSurface::MakeDisplay() {
    GameObject& display = GameObject::Create("scratchObj", &Object());
    display.layer = Object().layer;
    return display.AddComponent<SpriteRenderer>();
}

// Scales the brush to the working copy and stores each row's pixels at or above the threshold as
// runs. With radius 2 and threshold 1, a row of alphas 0 9 9 0 9 becomes a run at x -1 of length 2
// and one at x 2 of length 1. A run never goes on into the next row, which Stamp relies on.
void PixelSurface::ShapeBrush() {
    const int radius = std::lround(brushRadius * _density);
    const int side = 2 * radius + 1;
    const int threshold = BrushThreshold();
    auto& shape = World::Get<BrushShapes>().shapes[{brushTexture, side, threshold}];
    if (!shape) {
        const std::vector<std::uint8_t> alpha = CommonUtil::ResizeAlpha(Take(brushTexture, _brushAhead), side, side);
        auto runs = std::make_shared<std::vector<BrushRun>>();
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (alpha[y * side + x] < threshold) continue;
                if (x == 0 || alpha[y * side + x - 1] < threshold) runs->push_back({x - radius, y - radius, 0});
                ++runs->back().length;
            }
        }
        shape = std::move(runs);
    }
    _brush = shape;
    // When the shape was already known, Take was not called, so the pixels read ahead are let go
    // here.
    _brushAhead = {};
}

void PixelSurface::InvertAlpha(std::vector<Pixel>& pixels) {
    for (Pixel& pixel : pixels) pixel.a = pixel.a == 0 ? 255 : 0;
}

void PixelSurface::SketchClear(float time) {
    Tweens::Fade(_sketchRenderer, 0, time);
    _isTouchEnable = false;
}

void PixelSurface::OnUpdate() {
    if (InputManager::Instance().Pause) {
        isTouchReady = false;
        return;
    }
    if (!_isTouchEnable || !_working) return;

    const std::vector<Touch>& pointers = Engine::Input::Pointers();
    if (pointers.empty() || pointers.front().IsOver()) {
        if (std::exchange(_bTouched, false)) isDrawing = false;
        return;
    }
    // The arming is used up by the stroke it starts. While the pointer is over the UI it stays
    // set, so the stroke can still begin once the pointer leaves it.
    if (isTouchReady && !EventSystem::IsOverUi(pointers.front().position)) {
        isTouchReady = false;
        _bTouched = true;
        BeginStroke();
    }
    if (_bTouched) MoveStroke();
}

// Goes from the surface's local units to working pixels counted from the picture's bottom left
// corner. With a corner of (-100, -50), the local origin becomes pixel (100, 50).
Vec2 PixelSurface::BrushPoint() const {
    const Vec2 local =
        brushPosition ? Object().ToLocal(brushPosition->Position()) : CommonUtil::GetTouchLocalPosition(this);
    return local * (pixelsPerUnit * _density) - _sketchZeroPos;
}

void PixelSurface::BeginStroke() { _prevTouchPos = BrushPoint(); }

void PixelSurface::MoveStroke() {
    const Vec2 point = BrushPoint();
    const float travelled = distance(point, _prevTouchPos) / _density;
    // Any move of a hundredth of the gap is drawn, so a slow finger leaves no holes.
    if (travelled * pixelsPerUnit < pixelGap) return;

    // With a gap of 13, a move of 40 design pixels gives 3 steps: stamps at 0, 1/3 and 2/3 of the
    // way, then one at the end. A move shorter than the gap gives 0 steps and just the end stamp.
    const int steps = travelled / pixelGap;
    for (int i = 0; i < steps; ++i) Stamp(Lerp(_prevTouchPos, point, float(i) / steps));
    Stamp(point);
    _prevTouchPos = point;
    TestCompletion();
}

// Leaves isDrawing true if at least one run changed something, which overrides read after calling
// this.
void PixelSurface::Stamp(Vec2 point) {
    isDrawing = false;
    if (!_working) return;
    const Image& picture = _working->Pixels();
    const glm::ivec2 center = point;
    for (const BrushRun& run : *_brush) {
        const PixelRect row = picture.Area().Within({center.x + run.x, center.y + run.y, run.length, 1});
        const auto start = _waiting.begin() + row.y * picture.width + row.x;
        const auto end = start + row.width;
        // Works each unbroken stretch of waiting pixels apart: 1 1 0 1 leads to one call for two
        // pixels and one for a single pixel. The marks are cleared first, so later stamps skip
        // these pixels until a subclass marks them again.
        for (auto first = std::find(start, end, 1); first != end;) {
            const auto last = std::find(first, end, 0);
            std::fill(first, last, 0);
            isDrawing |= Work(first - _waiting.begin(), last - first);
            _working->Upload(row);
            first = std::find(last, end, 1);
        }
    }
}

void PixelSurface::FadeSuccessImage(size_t index, float alpha, float seconds) {
    if (index < fadeSuccessImgList.size()) Tweens::Fade(fadeSuccessImgList[index], alpha, seconds);
}

// Looks for listeners only when the wait is over; without one, drawing stays as it was.
void PixelSurface::ReportAfterClearTime() {
    Sequence(this).AppendInterval(clearTime).OnComplete(this, [this] {
        if (!onPaintComplete.HasListeners()) return;
        _isTouchEnable = isDrawing = false;
        onPaintComplete();
    });
}

}  // namespace Scripts::Common
