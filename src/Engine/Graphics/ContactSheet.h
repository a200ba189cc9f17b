#pragma once

#include <string>

#include "Engine/Graphics/Image.h"

namespace Engine {

// Many pictures on one, in rows, each with a caption.
class ContactSheet {
public:
    explicit ContactSheet(int cellWidth = 320, int columns = 6) : _cellWidth(cellWidth), _columns(columns) {}

    // Keeps a copy at the cell's width.
    void Add(const Image& picture, std::string caption = "");
    bool IsEmpty() const { return _cells.empty(); }
    Image Compose() const;

private:
    struct Cell {
        Image picture;
        std::string caption;
    };

    int _cellWidth;
    int _columns;
    std::vector<Cell> _cells;
};

}  // namespace Engine
