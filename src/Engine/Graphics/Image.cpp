/*
 * Reads and writes PNG files and does the pixel work on images: cropping, pasting, halving,
 * resizing and multiplying colours by alpha. Rows are stored from the bottom up, which is why both
 * PNG calls get a negative stride. The `premultiplied` flag travels with the derived images, and
 * Resized treats colours differently depending on it.
 */
#include "Engine/Graphics/Image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "Engine/Core/LibraryHandle.h"

namespace Engine {
namespace {

// Both PNG calls take a negative row length to mean that the rows run upwards.
int UpwardStride(int width) { return -width * static_cast<int>(sizeof(Pixel)); }

// The source pixels that make one resized pixel, along one axis.
struct Taps {
    // The weights belong to consecutive pixels starting at `first`, and add up to 1.
    int first;
    std::vector<float> weights;
};

std::vector<Taps> TentFilter(int from, int to) {
    const float step = float(from) / to;
    // When shrinking, the tent widens with the step so that no source pixel is passed over; when
    // enlarging, it stays at 1 and blends neighbours. From 4 to 2 the step is 2 and the reach 1.5:
    // the first center is 0.5, and pixels 0, 1 and 2 weigh 0.5, 0.5 and 0.
    const float reach = std::max(step * 0.75f, 1.0f);
    std::vector<Taps> filter;
    for (int i = 0; i < to; ++i) {
        const float center = (i + 0.5f) * step - 0.5f;
        Taps taps{std::max(0, int(std::ceil(center - reach))), {}};
        float sum = 0;
        for (int j = taps.first; j < from && j <= center + reach; ++j) {
            sum += taps.weights.emplace_back(1 - std::abs(j - center) / reach);
        }
        // Near an edge some of the tent falls outside the image. Dividing by the sum that is left
        // keeps edges from darkening.
        for (float& weight : taps.weights) weight /= sum;
        filter.push_back(std::move(taps));
    }
    return filter;
}

}  // namespace

PixelRect PixelRect::Including(const PixelRect& other) const {
    // An empty rectangle adds nothing, wherever it lies; otherwise its position would stretch the
    // result.
    if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

PixelRect PixelRect::Within(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const PixelRect common{left, bottom, std::min(x + width, other.x + other.width) - left,
                           std::min(y + height, other.y + other.height) - bottom};
    // Rectangles apart give a negative size: x 0 to 4 and x 6 to 8 give a width of -2. Callers get
    // a zero rectangle instead.
    return common.IsEmpty() ? PixelRect{} : common;
}

std::optional<Image> Image::Decode(std::string_view bytes, int maxSide) {
    png_image png{.version = PNG_IMAGE_VERSION};
    // Frees libpng's reading state on every way out, including the early returns.
    const LibraryHandle<png_image, png_image_free> reading(&png);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    // Checked once the header is read and before memory for the pixels is taken, so a huge
    // declared size costs nothing.
    if (std::max(png.width, png.height) > static_cast<unsigned>(maxSide)) return std::nullopt;

    png.format = PNG_FORMAT_RGBA;
    Image image(png.width, png.height);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), UpwardStride(image.width), nullptr)) {
        return std::nullopt;
    }
    return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), UpwardStride(width), nullptr)) {
        throw std::runtime_error(file.string() + ": " + png.message);
    }
}

void Image::Premultiply() {
    // Marks the image and leaves if it was marked already, since multiplying twice would darken
    // it.
    if (std::exchange(premultiplied, true)) return;
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest value: 3 at alpha 128 is 1.5 and becomes 2, where plain
        // division would give 1.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
}

Image Image::Cropped(PixelRect block) const {
    Image part(block.width, block.height);
    part.premultiplied = premultiplied;
    // Shifts the whole picture so that the block's corner lands on 0, 0, and lets Paste cut off
    // the rest.
    part.Paste(*this, -block.x, -block.y);
    return part;
}

void Image::Paste(const Image& other, int x, int y) {
    // Only the part that falls on this image is copied, replacing pixels without blending. At x
    // -3, column 0 takes the other image's column 3.
    const PixelRect block = Area().Within({x, y, other.width, other.height});
    for (int row = block.y; row < block.y + block.height; ++row) {
        std::copy_n(&other.At(block.x - x, row - y), block.width, &At(block.x, row));
    }
}

Image Image::Halved() const {
    Image half(std::max(width / 2, 1), std::max(height / 2, 1));
    half.premultiplied = premultiplied;
    // A side of one pixel has no neighbour, so the offset is 0 and the same pixel is read twice.
    // Of an odd side greater than 1 the last row or column is dropped: 5 becomes 2, made from
    // pixels 0 to 3.
    const int right = std::min(width - 1, 1);
    const int up = std::min(height - 1, 1);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* const low = &At(0, y * 2);
        const Pixel* const high = &At(0, y * 2 + up);
        for (int x = 0; x < half.width; ++x) {
            const Pixel* const block[] = {low + x * 2, low + x * 2 + right, high + x * 2, high + x * 2 + right};
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return std::uint8_t(
                    (block[0]->*channel + block[1]->*channel + block[2]->*channel + block[3]->*channel + 2) >> 2);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

Image Image::Resized(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    Image resized(newWidth, newHeight);
    resized.premultiplied = premultiplied;
    // An image without pixels has nothing to weigh, so the result stays as it was created.
    if (pixels.empty()) return resized;

    const std::vector<Taps> across = TentFilter(width, newWidth);
    const std::vector<Taps> up = TentFilter(height, newHeight);
    // Colours are weighted by their alpha, or the colour of unseen pixels would bleed into the edges.
    std::vector<Color> row(width);
    // For each new row, the source rows are first blended into one row at the old width, which is
    // then blended across.
    for (int y = 0; y < newHeight; ++y) {
        std::ranges::fill(row, kClear);
        for (int source = up[y].first; const float weight : up[y].weights) {
            for (int x = 0; x < width; ++x) {
                const Color color = At(x, source).ToColor();
                row[x] = row[x] + (premultiplied ? color : color.WithAlpha(1) * color.a) * weight;
            }
            ++source;
        }
        for (int x = 0; x < newWidth; ++x) {
            Color sum = kClear;
            for (int source = across[x].first; const float weight : across[x].weights)
                sum = sum + row[source++] * weight;
            // Undoes the weighting by alpha. Opaque red averaged with a clear pixel sums to red
            // 0.5 at alpha 0.5, and dividing gives full red at alpha 0.5. Where alpha is 0 there
            // is no colour to recover, and dividing would fail.
            if (!premultiplied && sum.a > 0) sum = (sum * (1 / sum.a)).WithAlpha(sum.a);
            resized.At(x, y) = Pixel::From(sum);
        }
    }
    return resized;
}

}  // namespace Engine
