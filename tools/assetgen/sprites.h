#pragma once
// Sprite and font recipes: each draws one asset of the manifest as pixel art.
#include <string>

#include "image.h"
#include "manifest.h"

namespace assetgen {

// Draws the whole strip of a sprite or font entry. Returns false (with a message) when the
// entry's keys do not describe a drawable asset.
bool draw_strip(const Entry& e, Image& strip, std::string& error);

}  // namespace assetgen
