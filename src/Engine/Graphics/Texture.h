#pragma once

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
