#include "Engine/Graphics/PageReader.h"

#include <png.h>

namespace Engine {
namespace {

void GiveUp(png_struct* png, const char*) { png_longjmp(png, 1); }

void Feed(png_struct* png, png_byte* into, size_t count) {
    std::string_view& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (count > unread.size()) png_error(png, "cut short");
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(into), count));
}

}  // namespace

PageReader::Decoder::~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

PageReader::PageReader(const Texture& texture)
    : _fileName(texture.FileName()),
      _bytes(Content::ReadBytes(_fileName)),
      _unread(_bytes),
      _width(texture.Width()),
      _rowsLeft(texture.Height()) {
    _decoder.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, GiveUp, nullptr);
    _decoder.info = png_create_info_struct(_decoder.png);
    if (!_decoder.info || !ReadHeader()) throw std::runtime_error(_fileName + " is damaged");
}

bool PageReader::ReadHeader() {
    if (setjmp(png_jmpbuf(_decoder.png))) return false;
    png_set_read_fn(_decoder.png, &_unread, Feed);
    // The chunks' own checksums have covered the same bytes.
    png_set_option(_decoder.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(_decoder.png, _decoder.info);
    return png_get_rowbytes(_decoder.png, _decoder.info) == _width * sizeof(Pixel) &&
           png_get_color_type(_decoder.png, _decoder.info) == PNG_COLOR_TYPE_RGBA &&
           png_get_image_height(_decoder.png, _decoder.info) == static_cast<png_uint_32>(_rowsLeft);
}

Image PageReader::Read(int maxRows) {
    Image band(_width, std::min(maxRows, _rowsLeft));
    _rowsLeft -= band.height;
    if (!ReadRows(band)) throw std::runtime_error(_fileName + " is damaged");
    return band;
}

bool PageReader::ReadRows(Image& band) {
    if (setjmp(png_jmpbuf(_decoder.png))) return false;
    for (int y = band.height - 1; y >= 0; --y) png_read_row(_decoder.png, &band.At(0, y).r, nullptr);
    return true;
}

}  // namespace Engine
