#pragma once

#include "Engine/Graphics/Texture.h"

struct png_struct_def;
struct png_info_def;

namespace Engine {

// Decodes a texture's file a band at a time, from the top, so that a whole page need never be in memory.
// Safe on any thread. Throws when the file is missing or damaged.
class PageReader {
public:
    explicit PageReader(const Texture& texture);
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;

    int RowsLeft() const { return _rowsLeft; }
    // The band's bottom row is row RowsLeft() of the page afterwards.
    Image Read(int maxRows);

private:
    struct Decoder {
        ~Decoder();
        png_struct_def* png = nullptr;
        png_info_def* info = nullptr;
    };

    // False when the decoder gives up. It leaves by a long jump, so these two hold nothing with a destructor.
    bool ReadHeader();
    bool ReadRows(Image& band);

    std::string _fileName;
    std::string _bytes;
    std::string_view _unread;
    int _width;
    int _rowsLeft;
    Decoder _decoder;
};

}  // namespace Engine
