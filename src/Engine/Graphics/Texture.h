#pragma once

#include <future>
#include <utility>

#include "Engine/Content/Content.h"
#include "Engine/Core/Ref.h"
#include "Engine/Graphics/Image.h"

namespace Engine {

// A picture that can be drawn. It needs no GL: the painter fetches the pixels when it first draws them.
// Texture coordinates run from (0, 0) at the bottom left to (1, 1).
class Texture : public Tracked {
public:
    // A PNG of the game's data, which is not read until it is needed.
    Texture(std::string fileName, int width, int height);
    // Keeps its pixels, which can be changed.
    explicit Texture(Image image);

    static Asset<Texture> FromImage(Image image) { return std::make_shared<Texture>(std::move(image)); }
    // Null when Image::Decode gives nothing.
    static Asset<Texture> Decode(std::string_view bytes, int maxSide = Image::kMaxSide);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Empty for a texture that keeps its pixels.
    const std::string& FileName() const { return _fileName; }

    // The kept pixels. Changes show once their block has been uploaded; the size must stay.
    Image& Pixels() { return _image; }
    const Image& Pixels() const { return _image; }
    void Upload(PixelRect block) { _changed = _changed.Including(block.Within(_image.Area())); }
    void Upload() { Upload(_image.Area()); }
    // A copy of a block, of either kind of texture. Throws when the file is broken.
    Image Read(PixelRect block) const;
    // The same, read on a thread of its own, for a picture wanted a while later: the frame that takes it then waits
    // for no decoding. Blocks of one page asked for while it is being read share that reading. The error of a broken
    // file comes with get().
    std::future<Image> ReadLater(PixelRect block) const;
    // How many times Read has decoded a page whole, which takes a large page some milliseconds of the frame.
    static int PagesRead();

    // For the painter: the block uploaded since it last asked.
    PixelRect TakeChanges() const { return std::exchange(_changed, {}); }

private:
    std::string _fileName;
    int _width;
    int _height;
    Image _image;
    mutable PixelRect _changed;
};

}  // namespace Engine
