/*
 * Checks that a World creates an object of a test type, returns a valid handle and counts the
 * object.
 */
#include "platform/world.h"

#include <gtest/gtest.h>

#include "platform/context.h"

namespace pp {
namespace {

struct Base final : kind<Base> {
  static constexpr std::string_view kName = "t_base";
  void on_step() {}
};

}  // namespace

TEST(World, Compiles) {
  Ctx ctx;
  World w(ctx);
  ctx.world = &w;
  auto h = w.create<Base>(1, 2);
  EXPECT_TRUE(h);
  EXPECT_EQ(w.count<Base>(), 1);
}

}  // namespace pp
