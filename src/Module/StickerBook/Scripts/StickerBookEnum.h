#pragma once

namespace Brelo::Module::StickerBook {

struct StickerBookEnum {
    // Which picture a slot of the strip shows.
    enum class StickerState { None = -1, Basic, Used, Empty, End };
};

}  // namespace Brelo::Module::StickerBook
