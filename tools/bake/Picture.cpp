/*
 * Draws a recipe's SVG text into pixels. The text is rendered by librsvg through cairo, in the
 * recipe's box or in an area measured from its ink, and is then flattened, edged, greyed and
 * trimmed as the recipe asks. Key digests the recipe together with the versions that affect the
 * outcome, which lets a cache tell pictures apart without rendering them. OpaqueArea works on
 * finished pixels and needs nothing but those.
 */
#include "Picture.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "Files.h"

namespace Bake {
namespace {

using Engine::Color;
using Engine::Pixel;
using Engine::Rect;
using Engine::Vec2;

// Raise it whenever the same recipe would come out differently.
constexpr int kRenderVersion = 1;
// Before trimming; shapes under a clip can reach far beyond what shows.
constexpr float kLargestCanvas = 3 * Engine::Image::kMaxSide;

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes ownership of the error. The exception copies the message before the error is freed.
void ThrowOn(GError* error) {
    if (!error) return;
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(error->message);
}

// The view becomes the viewBox and is stretched to whatever viewport is given. Without
// preserveAspectRatio="none", a size rounded to whole pixels would leave thin bars at the sides.
SvgHandle Parse(const std::string& drawing, const Rect& view) {
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" viewBox="{} {} {} {}">{}</svg>)",
        view.min.x, view.min.y, view.Size().x, view.Size().y, drawing);
    GError* error = nullptr;
    SvgHandle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                     g_object_unref);
    ThrowOn(error);
    return handle;
}

// Whole texture pixels round all that may be drawn.
Rect Measure(const Recipe& recipe) {
    // Viewport and view have the same side, so the ink comes back in design pixels. It may lie
    // outside that square.
    constexpr float kSide = 100;
    const RsvgRectangle viewport{0, 0, kSide, kSide};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Parse(recipe.drawing, {{}, Vec2(kSide)}).get(), nullptr, &viewport, &ink,
                                       &logical, &error);
    ThrowOn(error);
    // Leaves space for the edge and four design pixels more on each side; Trimmed removes what
    // stays clear. With density 2, no edge and ink from x = 10.3, the left side is floor(6.3 * 2)
    // / 2 = 6.
    const float room = recipe.edgeWidth + 4;
    const Vec2 corner(ink.x, ink.y);
    return {glm::floor((corner - room) * recipe.density) / recipe.density,
            glm::ceil((corner + Vec2(ink.width, ink.height) + room) * recipe.density) / recipe.density};
}

Picture Rasterise(const std::string& drawing, const Rect& view, float density) {
    const Vec2 size = glm::max(glm::round(view.Size() * density), 1.0f);
    // Written as a negation so that a size that is not a number is refused as well.
    if (!(size.x <= kLargestCanvas && size.y <= kLargestCanvas))
        throw std::runtime_error("reaches too far to be drawn");
    // The origin uses the real scale, size over view, which rounding can move slightly off the
    // density. A view that starts at -10 and is drawn at scale 2 has its origin at 20.
    Picture picture{static_cast<int>(size.x), static_cast<int>(size.y), -view.min * size / view.Size()};
    picture.pixels.resize(picture.width * picture.height);
    {
        // Cairo paints straight into the vector, which must not be resized while the surface
        // lives. The inner block ends the context and then the surface before the pixels are read.
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            cairo_image_surface_create_for_data(&picture.pixels[0].r, CAIRO_FORMAT_ARGB32, picture.width,
                                                picture.height, picture.width * sizeof(Pixel)),
            cairo_surface_destroy);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
        const RsvgRectangle viewport{0, 0, size.x, size.y};
        GError* error = nullptr;
        rsvg_handle_render_document(Parse(drawing, view).get(), cairo.get(), &viewport, &error);
        ThrowOn(error);
    }
    for (Pixel& pixel : picture.pixels) {
        // Cairo keeps a pixel as one native 32-bit word with alpha on top and colours multiplied
        // by it. Each colour is divided by alpha again, with rounding: 64 at alpha 128 gives (64 *
        // 255 + 64) / 128 = 128. Clear pixels are skipped, which also avoids dividing by zero.
        const auto argb = std::bit_cast<std::uint32_t>(pixel);
        const std::uint8_t alpha = argb >> 24;
        if (alpha == 0) continue;
        const auto straight = [&](int shift) -> std::uint8_t {
            return std::min(255u, ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha);
        };
        pixel = {straight(16), straight(8), straight(0), alpha};
    }
    return picture;
}

// Lays the picture over its own shape, grown by `radius` pixels.
void AddEdge(Picture& picture, float radius, Color color) {
    // Places outside the picture count as not solid, so a shape cut off by the border has an
    // outline there too.
    const auto isSolid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < picture.width && y < picture.height && picture.At(x, y).a >= 128;
    };
    std::vector<float> cover(picture.pixels.size());
    const int reach = std::ceil(radius) + 1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!isSolid(x, y)) continue;
            cover[y * picture.width + x] = 1;
            // Only outline pixels spread the edge. A pixel with four solid neighbours covers just
            // itself, which spares most of the work on large shapes.
            if (isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1)) continue;
            // Cover fades from 1 to 0 over the last pixel, and the outline pixel's own alpha
            // shifts where that happens. With radius 3 and full alpha the extent is 4: distance 3
            // gives 1, 3.5 gives 0.5 and 4 gives 0.
            const float extent = radius + picture.At(x, y).a / 255.0f;
            for (int v = std::max(0, y - reach); v <= std::min(picture.height - 1, y + reach); ++v) {
                for (int u = std::max(0, x - reach); u <= std::min(picture.width - 1, x + reach); ++u) {
                    float& covered = cover[v * picture.width + u];
                    covered = std::max(covered, std::min(1.0f, extent - length(Vec2(u - x, v - y))));
                }
            }
        }
    }
    for (size_t i = 0; i < cover.size(); ++i) {
        const Color top = picture.pixels[i].ToColor();
        // The share of the edge that shows through the picture. A top alpha of 0.5 over full cover
        // of an opaque colour leaves 0.5, so the two colours mix half and half and the alpha
        // becomes 1. Skipping zero also avoids 0 / 0 where both are clear.
        const float below = cover[i] * color.a * (1 - top.a);
        if (below == 0) continue;
        picture.pixels[i] = Pixel::From(Engine::Lerp(top, color, below / (top.a + below)).WithAlpha(top.a + below));
    }
}

// Keeps the shape and its soft rim but replaces the colour; the two alphas multiply.
void Flatten(Picture& picture, Color color) {
    for (Pixel& pixel : picture.pixels) {
        if (pixel.a > 0) pixel = Pixel::From(color.WithAlpha(color.a * pixel.a / 255));
    }
}

void Drain(Picture& picture, float opacity) {
    for (Pixel& pixel : picture.pixels) {
        const Color color = pixel.ToColor();
        // The weights of Rec. 601 luma. They add up to 1, so white stays white.
        const float light = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        pixel = Pixel::From({light, light, light, color.a * opacity});
    }
}

Picture Trimmed(const Picture& whole, const Recipe& recipe) {
    std::vector<int> inColumn(whole.width), inRow(whole.height);
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.At(x, y).a > 0) ++inColumn[x], ++inRow[y];
        }
    }
    const auto drawn = [](const std::vector<int>& counts) {
        // When every count is zero, first ends up beyond last, which is how the caller recognises
        // an empty picture.
        int first = 0, last = counts.size() - 1;
        while (first <= last && counts[first] == 0) ++first;
        while (first <= last && counts[last] == 0) --last;
        return std::pair(first, last);
    };
    auto [left, right] = drawn(inColumn);
    auto [top, bottom] = drawn(inRow);
    if (left > right) return {};

    // One clear pixel or none. For a side 100 long, an outermost line with 95 drawn pixels counts
    // as solid and gets no margin if solid sides are kept; one with 80 gets it. Lengths are taken
    // before any side moves, so the order of the four steps does not matter.
    const auto margin = [&](int count, int side) {
        return recipe.hasMargin && !(recipe.keepsSolidSides && count > 0.9f * side);
    };
    const int columns = right - left + 1, rows = bottom - top + 1;
    left = std::max(0, left - margin(inColumn[left], rows));
    right = std::min(whole.width - 1, right + margin(inColumn[right], rows));
    top = std::max(0, top - margin(inRow[top], columns));
    bottom = std::min(whole.height - 1, bottom + margin(inRow[bottom], columns));

    // What is cut from the left and top comes off the origin, so the drawing's 0 0 stays on the
    // same spot.
    Picture part{right - left + 1, bottom - top + 1, whole.origin - Vec2(left, top)};
    for (int y = top; y <= bottom; ++y) {
        part.pixels.insert(part.pixels.end(), &whole.At(left, y), &whole.At(left, y) + part.width);
    }
    return part;
}

}  // namespace

std::string Recipe::Key() const {
    const Rect area = box.value_or(Rect());
    const auto bits = [](Color color) { return std::bit_cast<std::uint32_t>(Pixel::From(color)); };
    // With both versions in the digest, raising either gives every picture a new name, and old
    // cache entries are no longer found.
    return Digest(fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {}", kRenderVersion, LIBRSVG_VERSION, density,
                              area.min.x, area.min.y, area.max.x, area.max.y, keepsSolidSides, hasMargin, edgeWidth,
                              bits(edgeColor), bits(flatColor.value_or(Engine::kClear)), greyOpacity.value_or(-1),
                              drawing));
}

// The order matters: flattening first leaves the edge its own colour, and draining afterwards
// greys the edge too. Trimming follows once all that can show is there, and a given box is never
// trimmed. The size limit applies to the result, so a large canvas that trims down well passes.
Picture Picture::Render(const Recipe& recipe) {
    Picture picture = Rasterise(recipe.drawing, recipe.box ? *recipe.box : Measure(recipe), recipe.density);
    if (recipe.flatColor) Flatten(picture, *recipe.flatColor);
    if (recipe.edgeWidth > 0) AddEdge(picture, recipe.edgeWidth * recipe.density, recipe.edgeColor);
    if (recipe.greyOpacity) Drain(picture, *recipe.greyOpacity);
    if (!recipe.box) picture = Trimmed(picture, recipe);
    if (std::max(picture.width, picture.height) > Engine::Image::kMaxSide) {
        throw std::runtime_error(fmt::format("is {} x {} pixels, more than {} on a side; lower its density",
                                             picture.width, picture.height, Engine::Image::kMaxSide));
    }
    return picture;
}

Engine::PixelRect Picture::OpaqueArea() const {
    // Row by row, how many opaque pixels stand in each column down to it; the largest rectangle standing on the row
    // is found with a stack of the columns whose heights still rise.
    std::vector<int> heights(width + 1, 0);
    // Column width always has height 0, so it clears the stack at the end of each row. For heights
    // 2, 3, 1, reaching the 1 pops the 3 as a 1 x 3 area, then the 2 as 2 x 2, since the taller
    // column beside it can carry that height as well. Among equal areas the first found is kept.
    std::vector<int> rising;
    Engine::PixelRect best;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) heights[x] = At(x, y).a == 255 ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int tall = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (std::int64_t(tall) * (x - left) > std::int64_t(best.width) * best.height)
                    best = {left, y - tall + 1, x - left, tall};
            }
            rising.push_back(x);
        }
    }
    return best;
}

}  // namespace Bake
