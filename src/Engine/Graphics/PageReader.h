#pragma once

#include <optional>
#include <string>

#include "Engine/Graphics/Image.h"

namespace Engine {

// Reads a page of an atlas: an 8-bit RGBA PNG, not interlaced, of the size that its manifest gives. Every chunk's
// checksum and the whole compressed stream are checked, so a damaged page is never half drawn. Safe on any thread.

// The pixels with straight alpha, or nothing when the bytes are damaged or of another size or kind.
std::optional<Image> DecodePage(std::string_view png, int width, int height);
// The page of that content file name. Throws "<name> is damaged", or "there is no <name>" when it cannot be read.
Image ReadPage(const std::string& name, int width, int height);

}  // namespace Engine
