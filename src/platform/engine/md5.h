#pragma once
// MD5 (RFC 1321) for the save file's digests. Our own few lines instead of a crypto library,
// which cost a few MiB of resident memory for one hash.
#include <array>
#include <cstdint>
#include <string_view>

namespace pp {

using Md5Digest = std::array<uint8_t, 16>;

Md5Digest md5(std::string_view bytes);

}  // namespace pp
