#pragma once

#include <atomic>

#include "Files.h"
#include "Picture.h"

namespace Bake {

// What packing needs to know of a rendered picture.
struct PictureFacts {
    int width = 0;
    int height = 0;
    float originX = 0;
    float originY = 0;
    // The same for pictures with the same pixels.
    std::size_t pixelHash = 0;
};

// Rendered pictures and finished pages, named by what they are made from, so that any number of checkouts and of bakes
// running at once can share one folder. It can be deleted between bakes. Safe on any thread.
class PictureCache {
public:
    // Drops what was made more than a month ago.
    explicit PictureCache(fs::path folder);

    // Both render the recipe only when its picture is missing or damaged.
    PictureFacts Facts(const Recipe& recipe, const std::string& key);
    Picture Pixels(const Recipe& recipe, const std::string& key);
    // Picture::OpaqueArea, measured once.
    Engine::PixelRect OpaqueArea(const Recipe& recipe, const std::string& key);
    // The PNG of the page of that name.
    std::string Page(const std::string& name, const std::function<Picture()>& compose);

    int RenderCount() const { return _renderCount; }

private:
    Picture Render(const Recipe& recipe, const std::string& key);

    fs::path _folder;
    std::atomic<int> _renderCount = 0;
};

}  // namespace Bake
