// A level played in windows of every shape, from 4:3 to 21:9 both ways: the belt and the
// HUD stay inside the view, as the dump of the running level shows; and a resized run's
// frame is still the game.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/run_game.h"
#include "support/seen_tutorials.h"
#include "support/temp_dir.h"

namespace pp {
namespace {

namespace fs = std::filesystem;

constexpr double kBeltShown = 60;  // view pixels of a slot below its top that must be on screen

struct Shape {
  const char* name;
  int w, h;
};

void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.name; }

class WindowShape : public ::testing::TestWithParam<Shape> {};

TEST_P(WindowShape, BeltAndHudStayInsideTheView) {
  const Shape& shape = GetParam();
  pp::testing::TempDir temp;
  const fs::path script = temp / "resize.txt", dump = temp / "state.json";
  std::ofstream(script) << "1 resize " << shape.w << " " << shape.h << "\n";
  fs::create_directories(temp / "save");  // the level as it plays, its tutorial seen
  std::ofstream(temp / "save" / "data.ini") << pp::testing::seen_tutorials_save();
  const auto run = pp::testing::run_game(
      "--headless --no-draw --seed 1 --level 2 --frames 200 --assets '" +
      std::string(POBBIN_TEST_ASSET_DIR) + "' --data-dir '" + (temp / "save").string() +
      "' --input '" + script.string() + "' --dump-state '" + dump.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const nlohmann::json state = nlohmann::json::parse(std::ifstream(dump));
  const nlohmann::json& view = state.at("view");
  const double vx = view.at("x"), vy = view.at("y"), vw = view.at("w"), vh = view.at("h");
  EXPECT_NEAR(vw / vh, static_cast<double>(shape.w) / shape.h, 0.01);  // no stretching

  int slots = 0, items = 0, bars = 0;
  for (const nlohmann::json& o : state.at("objects")) {
    const std::string kind = o.at("kind");
    const double x = o.at("x"), y = o.at("y");
    SCOPED_TRACE(kind + " at " + std::to_string(x) + ", " + std::to_string(y));
    if (kind == "o_slot") {
      ++slots;
      EXPECT_GE(y, vy);
      EXPECT_LE(y + kBeltShown, vy + vh);
    } else if (kind.ends_with("_hud") && x >= vx && x <= vx + vw) {
      ++items;  // a weapon on the belt, where a finger can reach it
      EXPECT_GE(y, vy);
      EXPECT_LE(y + kBeltShown, vy + vh);
    } else if (kind == "o_health_bar") {
      ++bars;
      EXPECT_GE(x, vx);
      EXPECT_LE(x, vx + vw);
      EXPECT_GE(y, vy);
      EXPECT_LE(y, vy + vh / 2);
    }
  }
  EXPECT_EQ(slots, 17);
  EXPECT_GT(items, 0);
  EXPECT_EQ(bars, 1);
}

// The frame remade at a new size is still drawn: SDL's fixed-function GL path, which headless
// runs use, once drew every sprite after it as a white quad.
TEST(ScreenRun, AResizedHeadlessRunStillDrawsTheGame) {
  pp::testing::TempDir temp;
  const fs::path script = temp / "resize.txt", shot = temp / "shot.png";
  std::ofstream(script) << "1 resize 1000 1000\n30 resize 2100 900\n";
  const auto run = pp::testing::run_game(
      "--headless --seed 1 --level 2 --frames 61 --assets '" + std::string(POBBIN_TEST_ASSET_DIR) +
      "' --data-dir '" + (temp / "save").string() + "' --input '" + script.string() +
      "' --screenshot 60:'" + shot.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 2100);
  std::map<uint32_t, size_t> counts;
  for (int y = 0; y < image->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image->pixels) + y * image->pitch);
    for (int x = 0; x < image->w; ++x) ++counts[row[x]];
  }
  size_t most = 0;
  for (const auto& [colour, n] : counts) most = std::max(most, n);
  const size_t pixels = static_cast<size_t>(image->w) * static_cast<size_t>(image->h);
  SDL_FreeSurface(image);
  EXPECT_GE(counts.size(), 16u);
  EXPECT_LT(most, pixels * 2 / 5);
}

INSTANTIATE_TEST_SUITE_P(Screen, WindowShape,
                         ::testing::Values(Shape{"Landscape4to3", 1200, 900},
                                           Shape{"Landscape16to10", 1280, 800},
                                           Shape{"Landscape16to9", 1920, 1080},
                                           Shape{"Landscape21to9", 2100, 900},
                                           Shape{"Square", 1000, 1000},
                                           Shape{"Portrait4to5", 800, 1000},
                                           Shape{"Portrait3to4", 900, 1200},
                                           Shape{"Portrait9to16", 1080, 1920},
                                           Shape{"Portrait9to21", 900, 2100}),
                         [](const ::testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });

}  // namespace
}  // namespace pp
