#pragma once

#include "Engine/Graphics/Atlas.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::StickerBook {

// The catalogue of stickers: a file that lists them under "datas:". A sticker's id is its place in the list.
class StickerResourceData {
public:
    static constexpr auto kEnding = ".stickers.yaml";
    // These are owned from the start, have a large picture for each map, and are never a reward.
    static constexpr int kStarterCount = 2;

    struct Info {
        static void Describe(Fields<Info>& fields);

        int id = 0;
        std::string name;
        // In the strip: free, on the open map, not earned yet.
        Asset<Sprite> basic, used, empty;
        std::vector<Asset<Sprite>> bigs;
        Asset<Sprite> reward;
        float polygonTolerance = 0.05f;
    };

    static Asset<StickerResourceData> Load(const std::string& path);
    static void Describe(Fields<StickerResourceData>& fields);

    bool Contains(int id) const { return id >= 0 && id < std::ssize(datas); }

    // For authoring: these fill the catalogue from the sprites of a sheet, in the order of their names. A slot picture
    // is named a_b_c_d_e_<name>_<number>_<basic, use or empty>.
    void LoadSlotPictures(Atlas& sheet);
    void LoadBigPictures(Atlas& sheet);
    void LoadRewardPictures(Atlas& sheet);

    std::vector<Info> datas;
};

}  // namespace Brelo::Module::StickerBook
