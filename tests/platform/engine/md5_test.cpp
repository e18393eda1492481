#include "platform/engine/md5.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pp {
namespace {

std::string hex(const Md5Digest& d) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const uint8_t b : d) {
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
  }
  return out;
}

// Digests from Python's hashlib. The lengths round 56 and 64 bytes are where the padding
// spills into a second block; 768 bytes are every byte value three times.
TEST(Md5, MatchesIndependentDigestsAcrossBlockEdges) {
  struct Case {
    std::string bytes;
    const char* digest;
  };
  std::string all_bytes;
  for (int k = 0; k < 3; ++k)
    for (int b = 0; b < 256; ++b) all_bytes += static_cast<char>(b);
  const std::vector<Case> cases = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
      {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
      {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
      {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
      {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
      {std::string(119, 'a'), "8a7bd0732ed6a28ce75f6dabc90e1613"},
      {std::string(120, 'a'), "5f61c0ccad4cac44c75ff505e1f1e537"},
      {all_bytes, "e6899eaaf06fd702f3ed3f988eb19362"},
  };
  for (const auto& c : cases) EXPECT_EQ(hex(md5(c.bytes)), c.digest) << c.bytes.size() << " bytes";
}

}  // namespace
}  // namespace pp
