/*
 * Packs and unpacks zlib streams with libdeflate and writes pictures as PNG files. EncodePng puts
 * the rows together, compresses them with Compress and wraps the result in chunks.
 */
#include "Compression.h"

#include <libdeflate.h>

namespace Bake {
namespace {

// Highest byte first, as PNG wants it: 258 gives the bytes 0, 0, 1, 2.
std::string BigEndian(std::uint32_t number) {
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

// The length counts the data alone, while the checksum covers the type as well.
std::string PngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    return BigEndian(data.size()) + body + BigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

}  // namespace

std::string Compress(std::string_view bytes, int level) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(level), libdeflate_free_compressor);
    // Room for the worst case is set aside first, then cut to what was really written.
    std::string stream(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), '\0');
    stream.resize(libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), stream.data(), stream.size()));
    return stream;
}

// The size must be exact: as no place is given for the real length, libdeflate also fails on a
// stream that yields fewer bytes.
bool Decompress(std::string_view stream, void* out, size_t size) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    return libdeflate_zlib_decompress(decompressor.get(), stream.data(), stream.size(), out, size, nullptr) ==
           LIBDEFLATE_SUCCESS;
}

std::string EncodePng(const Picture& picture) {
    constexpr char kNoFilter = 0;
    // The slowest and smallest: some sixteen times as long as level 9 for a thirtieth less, paid once a page, since
    // pages are kept in the shared cache; the game inflates it as fast.
    constexpr int kLevel = 12;
    const std::string kEightBitRgba{8, 6, 0, 0, 0};
    const std::string_view bytes = picture.Bytes();
    const size_t stride = picture.width * sizeof(Engine::Pixel);
    // Each row has one filter byte in front. With a stride of 8, row 1 begins at byte 9 and its
    // pixels at 10.
    std::string rows((stride + 1) * picture.height, kNoFilter);
    for (size_t y = 0; y < size_t(picture.height); ++y) bytes.copy(&rows[y * (stride + 1) + 1], stride, y * stride);
    return "\x89PNG\r\n\x1a\n" +
           PngChunk("IHDR", BigEndian(picture.width) + BigEndian(picture.height) + kEightBitRgba) +
           PngChunk("IDAT", Compress(rows, kLevel)) + PngChunk("IEND", "");
}

}  // namespace Bake
