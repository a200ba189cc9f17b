/*
 * Turns the bytes of a PNG into an Image, refusing anything but 8-bit RGBA of the size the caller
 * expects. DecodePage checks the signature and header, gathers the IDAT data as views into the
 * input, inflates it into the image's own pixel buffer, then unfilters, packs and flips the rows
 * there. Chunks hands out the chunks in file order and remembers whether it stopped at a broken
 * one, so IsBroken means something only after Next has returned nothing. ReadPage turns a refusal
 * into an exception.
 */
#include "Engine/Graphics/PageReader.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Content/Content.h"

namespace Engine {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
// Four bytes each of length, type and checksum, which a chunk has even when its data is empty.
constexpr size_t kChunkFrame = 12;
constexpr int kPixelBytes = sizeof(Pixel);

std::uint32_t BigEndian(const char* at) {
    const auto byte = [at](int i) { return std::uint32_t(static_cast<unsigned char>(at[i])); };
    // Without the cast to unsigned char, bytes from 0x80 up could turn negative and spoil the
    // higher bits. The bytes 0, 0, 1, 44 give 256 + 44 = 300.
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

struct Chunk {
    std::string_view type;
    std::string_view data;
};

// Walks the chunks, checking each one's length and checksum.
class Chunks {
public:
    explicit Chunks(std::string_view png) : _rest(png) {}

    // Nothing at the end or at a broken chunk; IsBroken tells which.
    std::optional<Chunk> Next() {
        if (_rest.empty()) return std::nullopt;
        if (_rest.size() < kChunkFrame) return Break();
        const std::uint32_t length = BigEndian(_rest.data());
        // Subtracting is sound because the size was checked just above, and a huge length cannot
        // wrap around as it might in a sum.
        if (length > _rest.size() - kChunkFrame) return Break();
        const std::string_view typeAndData = _rest.substr(4, 4 + length);
        // The checksum covers type and data but not the length, and lies right behind the data, 8
        // + length bytes in.
        if (libdeflate_crc32(0, typeAndData.data(), typeAndData.size()) != BigEndian(_rest.data() + 8 + length)) {
            return Break();
        }
        _rest.remove_prefix(kChunkFrame + length);
        return Chunk{typeAndData.substr(0, 4), typeAndData.substr(4)};
    }
    bool IsBroken() const { return _broken; }

private:
    std::nullopt_t Break() {
        _broken = true;
        return std::nullopt;
    }

    std::string_view _rest;
    bool _broken = false;
};

bool IsHeaderOf(const Chunk& chunk, int width, int height) {
    if (chunk.type != "IHDR" || chunk.data.size() != 13) return false;
    const char* data = chunk.data.data();
    // Eight bits a channel, RGBA, the one compression and filter method, not interlaced.
    return BigEndian(data) == std::uint32_t(width) && BigEndian(data + 4) == std::uint32_t(height) &&
           chunk.data.substr(8) == std::string_view("\x08\x06\x00\x00\x00", 5);
}

// Picks the neighbour closest to left + above - aboveLeft. Ties go to left, then above, an order
// the format fixes. For 10, 20 and 15 the guess is 15, so aboveLeft wins.
std::uint8_t Paeth(int left, int above, int aboveLeft) {
    const int guess = left + above - aboveLeft;
    const int toLeft = std::abs(guess - left);
    const int toAbove = std::abs(guess - above);
    const int toAboveLeft = std::abs(guess - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft) return left;
    return toAbove <= toAboveLeft ? above : aboveLeft;
}

// Undoes one row's filter in place. False for a filter that does not exist.
bool Unfilter(int filter, std::uint8_t* __restrict row, const std::uint8_t* __restrict above, size_t size) {
    switch (filter) {
        case 0: return true;
        case 1:
            // Runs forward, since each byte needs the already restored one a pixel to its left.
            // Sums wrap at 256, as the filter intends.
            for (size_t i = kPixelBytes; i < size; ++i) row[i] += row[i - kPixelBytes];
            return true;
        case 2:
            for (size_t i = 0; i < size; ++i) row[i] += above[i];
            return true;
        case 3:
            for (size_t i = 0; i < kPixelBytes; ++i) row[i] += above[i] >> 1;
            // The sum is made as an int, so 200 and 100 average to 150 with no carry lost.
            for (size_t i = kPixelBytes; i < size; ++i) row[i] += (row[i - kPixelBytes] + above[i]) >> 1;
            return true;
        case 4:
            // With nothing to the left, Paeth would always choose the byte above.
            for (size_t i = 0; i < kPixelBytes; ++i) row[i] += above[i];
            for (size_t i = kPixelBytes; i < size; ++i) {
                row[i] += Paeth(row[i - kPixelBytes], above[i], above[i - kPixelBytes]);
            }
            return true;
        default: return false;
    }
}

using Decompressor = std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>;

}  // namespace

std::optional<Image> DecodePage(std::string_view png, int width, int height) {
    if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide) return std::nullopt;
    if (!png.starts_with(kSignature)) return std::nullopt;
    Chunks chunks(png.substr(kSignature.size()));
    const std::optional<Chunk> header = chunks.Next();
    if (!header || !IsHeaderOf(*header, width, height)) return std::nullopt;

    // The compressed stream may be split over chunks, which must follow one another.
    std::vector<std::string_view> pieces;
    bool isStreamClosed = false;
    bool hasEnded = false;
    while (const std::optional<Chunk> chunk = chunks.Next()) {
        // A capital first letter marks a chunk that a reader must understand. Unknown lowercase
        // ones are skipped.
        const bool isCritical = (chunk->type[0] & 0x20) == 0;
        if (chunk->type == "IDAT") {
            if (isStreamClosed) return std::nullopt;
            pieces.push_back(chunk->data);
            continue;
        }
        // Any other chunk after the first IDAT closes the stream, so a later IDAT is refused.
        isStreamClosed = !pieces.empty();
        if ((hasEnded = chunk->type == "IEND")) break;
        if (isCritical && chunk->type != "PLTE") return std::nullopt;
    }
    // The loop also stops when the bytes run out, so a file cut off between chunks shows only by
    // its missing IEND.
    if (chunks.IsBroken() || !hasEnded || pieces.empty()) return std::nullopt;
    std::string joined;
    if (pieces.size() > 1) {
        for (const std::string_view piece : pieces) joined += piece;
    }
    const std::string_view stream = pieces.size() > 1 ? joined : pieces.front();

    // Decompressed in place: each row is one filter byte and then its pixels, top row first.
    const size_t rowBytes = size_t(width) * kPixelBytes;
    const size_t filtered = (rowBytes + 1) * height;
    Image image;
    image.width = width;
    image.height = height;
    // Rounded up to whole pixels to fit the filter bytes: 2 by 3 pixels need 27 bytes, so 7 pixels
    // until the resize below leaves 6.
    image.pixels.resize((filtered + kPixelBytes - 1) / kPixelBytes);
    auto* const bytes = reinterpret_cast<std::uint8_t*>(image.pixels.data());
    const Decompressor decompressor(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    size_t produced = 0;
    if (!decompressor ||
        libdeflate_zlib_decompress(decompressor.get(), stream.data(), stream.size(), bytes, filtered, &produced) !=
            LIBDEFLATE_SUCCESS ||
        produced != filtered) {
        return std::nullopt;
    }

    const std::vector<std::uint8_t> blank(rowBytes);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* const row = bytes + y * (rowBytes + 1);
        // Skips the previous row's filter byte. That row is already restored, as the filters
        // require, and the first row sees zeros above it.
        const std::uint8_t* const above = y > 0 ? row - rowBytes : blank.data();
        if (!Unfilter(row[0], row + 1, above, rowBytes)) return std::nullopt;
    }
    // Close up the gaps of the filter bytes, then turn the rows bottom up.
    for (int y = 0; y < height; ++y) std::memmove(bytes + y * rowBytes, bytes + y * (rowBytes + 1) + 1, rowBytes);
    image.pixels.resize(size_t(width) * height);
    // Stops at half, or the rows would be swapped back. The middle row of an odd height stays put.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + width, &image.At(0, height - 1 - y));
    }
    return image;
}

Image ReadPage(const std::string& name, int width, int height) {
    std::optional<Image> image = DecodePage(Content::ReadBytes(name), width, height);
    if (!image) throw std::runtime_error(name + " is damaged");
    return std::move(*image);
}

}  // namespace Engine
