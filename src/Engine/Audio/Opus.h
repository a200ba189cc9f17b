/*
 * Provides the decoder's sample rate and a handle that releases with op_free.
 */
#pragma once

#include <opusfile.h>

#include "Engine/Core/LibraryHandle.h"

namespace Engine {

inline constexpr int kOpusRate = 48000;
using OpusFile = LibraryHandle<OggOpusFile, op_free>;

}  // namespace Engine
