/*
 * Checks where fit_window places the game's window, from a table of usable screen areas, densities
 * and remembered windows. Each row is independent and compares all four numbers of the result.
 */
#include "platform/sdl/window_fit.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace pp {
namespace {

TEST(WindowFit, OpensAtTheDensitysSizeCappedByTheUsableScreen) {
  struct Case {
    const char* what;
    WindowRect usable;
    double dpi;
    // A remembered window is taken unchanged only if it lies wholly on the usable screen and is
    // not tiny; otherwise the row expects the same result as with none.
    std::optional<WindowRect> saved;
    WindowRect expected;
  };
  // At 96 dpi the size is 1136 x 640, centred: x = (1920 - 1136) / 2 = 392. At 384 dpi four times
  // that is 4544 x 2560, too large for 4K, so the height of 2160 sets the width: 2160 * 1136 / 640
  // = 3834.
  const std::vector<Case> cases = {
      {"a 1080p screen at 96 dpi", {0, 0, 1920, 1080}, 96, std::nullopt, {392, 220, 1136, 640}},
      {"a 100 dpi screen counts as 96", {0, 0, 1920, 1080}, 100, std::nullopt, {392, 220, 1136, 640}},
      {"no density known", {0, 0, 1920, 1080}, 0, std::nullopt, {392, 220, 1136, 640}},
      {"a 1024 x 600 netbook: as large as fits, game's shape", {0, 0, 1024, 600}, 96, std::nullopt,
       {0, 12, 1024, 576}},
      {"a panel at the top of the screen", {0, 32, 1024, 568}, 96, std::nullopt, {8, 32, 1008, 568}},
      {"4K at 192 dpi: twice the size", {0, 0, 3840, 2160}, 192, std::nullopt, {784, 440, 2272, 1280}},
      {"4K at 288 dpi: three times", {0, 0, 3840, 2160}, 288, std::nullopt, {216, 120, 3408, 1920}},
      {"4K at 384 dpi: four times would not fit", {0, 0, 3840, 2160}, 384, std::nullopt,
       {3, 0, 3834, 2160}},
      {"a second screen to the right", {1920, 0, 1920, 1080}, 96, std::nullopt, {2312, 220, 1136, 640}},
      {"the last window, still on screen", {0, 0, 1920, 1080}, 96, WindowRect{100, 50, 1400, 900},
       {100, 50, 1400, 900}},
      {"the last window, off a screen now smaller", {0, 0, 1024, 600}, 96,
       WindowRect{100, 50, 1400, 900}, {0, 12, 1024, 576}},
      {"the last window, partly off the edge", {0, 0, 1920, 1080}, 96, WindowRect{1000, 50, 1136, 640},
       {392, 220, 1136, 640}},
      {"the last window, too small to use", {0, 0, 1920, 1080}, 96, WindowRect{0, 0, 50, 40},
       {392, 220, 1136, 640}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowRect r = fit_window(c.usable, c.dpi, c.saved);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.w, c.expected.w);
    EXPECT_EQ(r.h, c.expected.h);
  }
}

}  // namespace
}  // namespace pp
