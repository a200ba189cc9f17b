/*
 * Finds clips by resource path and knows their length without holding on to their bytes. Load
 * reads the file once to measure it and lets it go; the first call to Bytes reads it again, and
 * later calls share that copy.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/Opus.h"

namespace Engine {
namespace {
const std::string kEnding = ".opus";
}

Asset<AudioClip> AudioClip::Load(const std::string& path) {
    if (!Content::Exists(path + kEnding)) throw std::runtime_error("there is no clip " + path);
    // Read whole for its length, and let go until it is heard.
    const std::string bytes = Content::ReadBytes(path + kEnding);
    const OpusFile opus(op_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr));
    // A failed open gives 0 and a failed count is negative, so one check catches both. A total of
    // 96000 frames makes a length of 2 seconds.
    const ogg_int64_t frames = opus ? op_pcm_total(opus.get(), -1) : 0;
    if (frames <= 0) throw std::runtime_error("the clip " + path + " cannot be read");

    auto clip = std::make_shared<AudioClip>();
    clip->_fileName = path + kEnding;
    clip->_name = std::filesystem::path(path).filename();
    clip->_length = static_cast<float>(frames) / kOpusRate;
    return clip;
}

Asset<AudioClip> AudioClip::Find(const std::string& path) {
    return Content::Exists(path + kEnding) ? LoadAsset<AudioClip>(path) : nullptr;
}

std::shared_ptr<const std::string> AudioClip::Bytes() {
    if (!_bytes) _bytes = std::make_shared<const std::string>(Content::ReadBytes(_fileName));
    return _bytes;
}

}  // namespace Engine
