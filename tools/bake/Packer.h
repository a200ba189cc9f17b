#pragma once

#include <vector>

#include "Picture.h"

namespace Bake {

struct PageLayout {
    struct Place {
        // Into the sizes that were packed.
        size_t index;
        glm::ivec2 corner;
    };

    // Copies a picture to its place and repeats its outermost pixels across the gap round it.
    static void Paste(Picture& page, const Picture& picture, glm::ivec2 corner);

    glm::ivec2 size;
    std::vector<Place> places;
};

// Lays rectangles out on as few small pages as it can. A very large one gets a page to itself.
std::vector<PageLayout> Pack(const std::vector<glm::ivec2>& sizes);

}  // namespace Bake
