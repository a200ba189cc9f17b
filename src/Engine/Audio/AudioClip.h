#pragma once

#include <filesystem>

#include "Engine/Content/Content.h"

namespace Engine {

// An Opus file. It is read when first heard, stays compressed in memory, and is decoded as it plays.
class AudioClip {
public:
    // Throws when the file is missing or is no Opus.
    static Asset<AudioClip> Load(const std::string& path);
    // Null when there is no such file.
    static Asset<AudioClip> Find(const std::string& path);

    // The last part of the resource path.
    const std::string& Name() const { return _name; }
    // Seconds.
    float Length() const { return _length; }
    std::shared_ptr<const std::string> Bytes();

private:
    std::string _fileName;
    std::string _name;
    float _length = 0;
    std::shared_ptr<const std::string> _bytes;
};

}  // namespace Engine
