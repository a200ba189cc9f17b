/*
 * Collects helpers for changing scenes, placing the pointer, copying and resizing textures, and
 * fitting colliders. The scene loaders follow one path: cover the screen, run loadStart, load the
 * scene held back, let it activate, uncover, then call loadComplete. Delays and loads run as
 * routines on the shared instance, which also keeps the main camera. Both resizing functions go
 * through Average, which gets its source ranges from Window.
 */
#include "Scripts/Common/CommonUtil.h"

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "Module/ScreenEffect/Scripts/ScreenEffectManager.h"

namespace Scripts::Common {

namespace {

// The source rows or columns that one target row or column averages: a target pixel's width, centred on its corner.
std::pair<int, int> Window(int target, int targetSize, int sourceSize) {
    // Shrinking 8 pixels to 4, target 2 has its corner at 4 and a reach of 1, so it averages
    // pixels 3 and 4; the end, 5, is exclusive. Target 0 would start at -1 and is cut to pixel 0
    // alone. For a source that is not empty, the range holds at least one pixel, even when
    // enlarging.
    const float corner = float(target) / targetSize * sourceSize;
    const float reach = sourceSize / (2.0f * targetSize);
    return {std::max(int(std::floor(corner - reach)), 0), std::min(int(std::ceil(corner + reach)), sourceSize)};
}

Image ReadAll(const Texture& texture) { return texture.Read({0, 0, texture.Width(), texture.Height()}); }

// The loading picture and bar that cover the screen while a scene loads.
ScreenExtension& Cover() { return *ScreenEffectManager::Instance().Extension; }

}  // namespace

namespace {
// The unnamed hold is not read. As a parameter it lives in the coroutine's frame, and so lasts
// until the callback has run.
Routine CDelayCallback(float delay, Action cb, ObjectHold) {
    co_await Seconds(delay);
    cb();
}
}  // namespace

RoutineHandle CommonUtil::DelayCallback(float delay, Action cb, ObjectHold keep) {
    return Instance().StartRoutine(CDelayCallback(delay, std::move(cb), std::move(keep)));
}

// The loaders behind UISetter::OnMoveToScene.
void CommonUtil::LoadSceneAsyncWithSprite(const std::string& scene, Action loadComplete, Action loadStart,
                                          bool activeBackGround, bool canAd, Action beforeActivation) {
    constexpr float kFramesPerSecond = 4;
    Cover().ShowLoadingSprite(kFramesPerSecond, activeBackGround);
    loadStart();
    // Captured by copy, since the reference parameters may be gone when the delayed call runs.
    After(2, [=, this] { LoadSceneAsync(scene, loadComplete, canAd, beforeActivation); });
}

void CommonUtil::LoadSceneAsync(const std::string& scene, Action loadComplete, bool, Action beforeActivation) {
    StartRoutine(CLoadSceneAsync(scene, loadComplete, beforeActivation));
}

// The name and callbacks come by value because the routine outlives the call that started it.
Routine CommonUtil::CLoadSceneAsync(std::string scene, Action loadComplete, Action beforeActivation) {
    const SceneLoad load = Scenes::LoadHeld(scene, beforeActivation);
    load.AllowActivation();
    co_await load;
    Cover().HideLoadingSprite();
    loadComplete();
}

void CommonUtil::LoadSceneAsyncWithProgress(const std::string& scene, Action loadComplete, Action loadStart) {
    Log::Debug("LoadSceneAsync : {}", scene);
    StartRoutine(CLoadSceneAsyncWithProgress(scene, loadComplete, loadStart));
}

Routine CommonUtil::CLoadSceneAsyncWithProgress(std::string scene, Action loadComplete, Action loadStart) {
    constexpr float kHalfWay = 0.5f;
    constexpr float kOnlyActivationLeft = 0.9f;
    Cover().ShowLoadingProgress(false, 10, 0.05f);
    const Ref<Slider> slider = ScreenEffectManager::Instance().LoadingProgress().slider;
    loadStart();
    // The first half of the bar is not real progress, as the load has not begun. From 0 it takes
    // about 20 steps of 0.025, with a wait of 0.01 seconds after each.
    while (slider->Value() < kHalfWay) {
        slider->SetValue(slider->Value() + 0.025f);
        co_await Seconds(0.01f);
    }

    // A held load is never done at once.
    const SceneLoad load = Scenes::LoadHeld(scene);
    while (!load.IsDone()) {
        // Smaller values are ignored, or the bar would fall back from the half it has already
        // shown.
        if (load.Progress() > kHalfWay) slider->SetValue(load.Progress());
        if (load.Progress() >= kOnlyActivationLeft) {
            load.AllowActivation();
            slider->SetValue(1);
        }
        co_await NextFrame();
    }
    // Leaves the cover up for one more frame after the load is done.
    co_await NextFrame();
    Cover().HideLoadingProgress();
    loadComplete();
}

Ref<Camera> CommonUtil::MainCamera() {
    Ref<Camera>& camera = Instance()._mainCam;
    // Looks for the camera again only when the kept one is empty. The pointer functions use the
    // result unchecked, so the scene needs a main camera.
    if (!camera) camera = Camera::Main();
    return camera;
}

Vec2 CommonUtil::GetInputWorldPosition() { return MainCamera()->ScreenToWorld(Engine::Input::PointerPosition()); }
Vec2 CommonUtil::GetInputWorldPosition(const Camera& cam) {
    return cam.ScreenToWorld(Engine::Input::GetMouse().position);
}

Vec2 CommonUtil::GetTouchLocalPosition(ObjectRef parent, Vec2 addPosition) {
    // The extra offset is in world units and is added before the conversion, so the parent's
    // transform applies to it as well.
    return parent->ToLocal(GetInputWorldPosition() + addPosition);
}

Vec2 CommonUtil::ScreenPointToWorldPointInRectangle(const RectTransform& targetRect, const Canvas& targetCanvas) {
    return targetCanvas.ScreenToWorld(targetRect.Position());
}

Vec2 CommonUtil::WorldPointToScreenPoint(Vec2 targetPosition, const Canvas& targetCanvas) {
    constexpr float kOriginShare = 0.92f;
    const Rect view = Ref(targetCanvas.ViewCamera())->View();
    // Takes the target's share of the view, measures it from the 92% point on both axes, and
    // scales it to the canvas. On a canvas 1000 wide, the view's lower edge gives -920, its middle
    // -420 and the 92% point 0.
    return ((targetPosition - view.min) / view.Size() - kOriginShare) * RectTransform::Of(targetCanvas).Size();
}

std::vector<int> CommonUtil::GetRandomArray(int lenth, int min, int max) {
    std::vector<int> values;
    // Draws again on a duplicate, so the count is capped at the number of different values, or the
    // loop could not end: 5 values from 0 to 3 give just three. The signed size matters too: with
    // max below min the bound is negative, and the result is empty.
    while (std::ssize(values) < std::min(max - min, lenth)) {
        const int value = Random::Int(min, max);
        if (!std::ranges::count(values, value)) values.push_back(value);
    }
    return values;
}

Asset<Texture> CommonUtil::GetClone(const Texture& t, bool) { return Texture::FromImage(ReadAll(t)); }

Asset<Texture> CommonUtil::GetClone2(const Texture& t, bool) {
    Image image = ReadAll(t);
    // Fully transparent pixels may still carry a colour; here they all become the same default
    // pixel.
    std::ranges::replace_if(
        image.pixels, [](Pixel pixel) { return pixel.a == 0; }, Pixel{});
    return Texture::FromImage(std::move(image));
}

void CommonUtil::CopyTexture(const Texture& source, PixelRect sourceRect, Texture& destination) {
    // The piece lands in the destination's corner at 0, 0 wherever it lay in the source. Only that
    // area is uploaded, so the rest of the destination keeps its picture.
    destination.Pixels().Paste(source.Read(sourceRect), 0, 0);
    destination.Upload({0, 0, sourceRect.width, sourceRect.height});
}

namespace {

// Gives each pixel of a picture of that size the sum of the source pixels under it, and their count.
template <class Sum, class Add, class Give>
void Average(const Image& from, int width, int height, Sum zero, Add add, Give give) {
    // The column ranges are the same for each row, so they are worked out once.
    std::vector<std::pair<int, int>> columns(width);
    for (int x = 0; x < width; ++x) columns[x] = Window(x, width, from.width);
    for (int y = 0; y < height; ++y) {
        const auto [bottom, top] = Window(y, height, from.height);
        for (int x = 0; x < width; ++x) {
            const auto [left, right] = columns[x];
            Sum sum = zero;
            for (int row = bottom; row < top; ++row) {
                for (int column = left; column < right; ++column) sum = add(sum, from.At(column, row));
            }
            // The count cannot be 0 for a source with pixels, so callers may divide by it.
            give(x, y, sum, (top - bottom) * (right - left));
        }
    }
}

}  // namespace

Asset<Texture> CommonUtil::ResizeTexture(const Texture& source, Vec2 size) {
    const Image from = ReadAll(source);
    Image to(size.x, size.y);
    // Uses the image's own whole-number size, not the Vec2, so that the loops match the pixels
    // that exist.
    Average(
        from, to.width, to.height, kClear, [](Color sum, Pixel pixel) { return sum + pixel.ToColor(); },
        [&to](int x, int y, Color sum, int count) { to.At(x, y) = Pixel::From(sum * (1.0f / count)); });
    return Texture::FromImage(std::move(to));
}

std::vector<std::uint8_t> CommonUtil::ResizeAlpha(const Image& from, int width, int height) {
    std::vector<std::uint8_t> to(width * height);
    Average(
        from, width, height, 0.0f, [](float sum, Pixel pixel) { return sum + float(pixel.a) * (1 / 255.0f); },
        [&](int x, int y, float sum, int count) {
            // Stored row by row: at a width of 4, the pixel at x 1, y 2 has index 9. Packing
            // through Pixel::From turns the mean back into a byte as ResizeTexture does.
            to[y * width + x] = Pixel::From({0, 0, 0, sum * (1.0f / count)}).a;
        });
    return to;
}

void CommonUtil::DrawBounds(Rect b, float delay) {
    const Vec2 corners[] = {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
    const Color colors[] = {{0, 0, 1}, {1, 0, 0}, {1, 1, 0}, {1, 0, 1}};
    GameObject& box = GameObject::Create("Bounds");
    for (int i = 0; i < 4; ++i) {
        LineRenderer& edge = box.AddComponent<LineRenderer>();
        // The corners run round the box and the remainder closes it: the last edge joins corner 3
        // to corner 0. From the edge at min.y onwards the colours are blue, red, yellow and
        // magenta.
        edge.points = {corners[i], corners[(i + 1) % 4]};
        edge.startColor = colors[i];
        edge.startWidth = 0.02f;
        edge.sortingOrder = std::numeric_limits<int>::max();
    }
    DelayCallback(delay, &box, &GameObject::Destroy);
}

void CommonUtil::UpdateColliderToSprite(Ref<BoxCollider> collider, const Asset<Sprite>& sprite) {
    if (!collider || !sprite) return;
    // The centre of the bounds, because a sprite's pivot need not lie in its middle.
    collider->offset = sprite->Bounds().Center();
    collider->size = sprite->Size();
}

void CommonUtil::UpdateColliderToSprite(Ref<PolygonCollider> collider, const Asset<Sprite>& sprite) {
    if (collider && sprite) collider->SetOutline(*sprite);
}

void CommonUtil::UpdateColliderToRenderer(Ref<BoxCollider> collider, Ref<Renderer> renderer, float mul) {
    if (!collider || !renderer) return;
    const Rect bounds = renderer->Bounds();
    // The factor changes the size alone, so the box grows about the renderer's centre: 2 by 4 with
    // a factor of 1.5 becomes 3 by 6.
    collider->size = bounds.Size() * mul;
    collider->offset = bounds.Center() - collider->Position();
}

Vec2 CommonUtil::GetCurve(Vec2 startPos, Vec2 centerPos, Vec2 endPos, float time) {
    const float t = Clamp01(time);
    // A quadratic Bezier curve: it starts and ends on the outer points but is merely pulled
    // towards centerPos. From (0, 0) by (2, 4) to (4, 0), the halfway point is (2, 2). Times
    // outside 0 to 1 stay at the ends.
    return Lerp(Lerp(startPos, centerPos, t), Lerp(centerPos, endPos, t), t);
}

}  // namespace Scripts::Common
