#include "Packer.h"

#include <bit>
#include <numeric>

namespace Bake {
namespace {

using glm::ivec2;

constexpr int kPageSide = 2048;
// Each picture has this much of its own on every side.
constexpr int kGap = 4;
// Packing works in cells of this many pixels, which also keeps neighbours apart in the halved copies of a page.
constexpr int kCell = 4;

ivec2 CellsFor(ivec2 size) { return (size + 2 * kGap + kCell - 1) / kCell; }

// Software GL builds its drawing code afresh for a texture with a side that is a power of two, which takes several
// frames' time the first time a page of that kind is drawn; so no page has one. The halved copies still divide evenly.
int AwayFromPowersOfTwo(int side) {
    while (std::has_single_bit(unsigned(side))) side += 2 * kCell;
    return side;
}

// Drops each rectangle at the lowest place of the skyline; returns those for which the page has no room.
std::vector<size_t> Fill(PageLayout& page, int columns, const std::vector<size_t>& order,
                         const std::vector<ivec2>& sizes) {
    std::vector<int> skyline(columns);
    std::vector<size_t> left;
    for (const size_t index : order) {
        const ivec2 cells = CellsFor(sizes[index]);
        ivec2 best(0, kPageSide);
        for (int x = 0; x + cells.x <= columns; ++x) {
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int y = *std::max_element(&skyline[x], &skyline[x] + cells.x);
            if (y < best.y) best = {x, y};
        }
        if ((best.y + cells.y) * kCell > kPageSide) {
            left.push_back(index);
            continue;
        }
        std::fill_n(&skyline[best.x], cells.x, best.y + cells.y);
        page.places.push_back({index, best * kCell + kGap});
        page.size = glm::max(page.size, (best + cells) * kCell);
    }
    return left;
}

}  // namespace

std::vector<PageLayout> Pack(const std::vector<ivec2>& sizes) {
    std::vector<PageLayout> pages;
    std::vector<size_t> order;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const ivec2 padded = CellsFor(sizes[i]) * kCell;
        if (std::max(padded.x, padded.y) > kPageSide) {
            pages.push_back({sizes[i], {{i, {}}}});
        } else {
            order.push_back(i);
        }
    }
    std::ranges::stable_sort(order, std::greater(), [&](size_t i) { return sizes[i].y; });

    while (!order.empty()) {
        PageLayout best;
        std::vector<size_t> bestLeft;
        for (int width = kPageSide; width > 0; width -= kPageSide / 8) {
            PageLayout page;
            std::vector<size_t> left = Fill(page, width / kCell, order, sizes);
            const bool isSmaller = left.empty() && page.size.x * page.size.y < best.size.x * best.size.y;
            if (width != kPageSide && !isSmaller) continue;
            best = std::move(page);
            bestLeft = std::move(left);
        }
        pages.push_back(std::move(best));
        order = std::move(bestLeft);
    }
    for (PageLayout& page : pages) page.size = {AwayFromPowersOfTwo(page.size.x), AwayFromPowersOfTwo(page.size.y)};
    return pages;
}

void PageLayout::Paste(Picture& page, const Picture& picture, ivec2 corner) {
    const ivec2 first = glm::max(corner - kGap, 0);
    const ivec2 end = glm::min(corner + ivec2(picture.width, picture.height) + kGap, ivec2(page.width, page.height));
    for (int y = first.y; y < end.y; ++y) {
        const int row = std::clamp(y - corner.y, 0, picture.height - 1);
        for (int x = first.x; x < end.x; ++x) {
            page.At(x, y) = picture.At(std::clamp(x - corner.x, 0, picture.width - 1), row);
        }
    }
}

}  // namespace Bake
