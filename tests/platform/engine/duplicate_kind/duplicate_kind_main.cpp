// A program with two kinds under one name: it must stop before main() with both type names
// (tests/CMakeLists.txt runs it and reads its output).
#include <cstdio>

#include "platform/engine/entity.h"

namespace pp {

struct o_tnt final : kind<o_tnt> {
  static constexpr std::string_view kName = "o_tnt";
};
// Its name copied by mistake.
struct o_tnt_copy final : kind<o_tnt_copy> {
  static constexpr std::string_view kName = "o_tnt";
};

}  // namespace pp

int main() {
  std::puts("reached main");
  return pp::o_tnt::kind_id() == pp::o_tnt_copy::kind_id() ? 1 : 0;
}
