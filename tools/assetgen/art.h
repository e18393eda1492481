#pragma once
// What every sprite recipe shares: the frame's canvas, the shared drawings, and the registry
// that draw_strip looks a manifest line's `gen` up in. A recipe file registers its recipes
// with one RecipeList at namespace scope:
//
//   const RecipeList kTntRecipes{{"tnt_stick", tnt_stick}, {"tnt_hint", tnt_hint}};
//
// New files in tools/assetgen/art/ are built into the generator without editing a list.
#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "image.h"
#include "manifest.h"

namespace assetgen {

using Pts = std::vector<std::array<double, 2>>;

// What a recipe gets: the frame's canvas in art pixels and the entry's keys.
struct Art {
  Image& c;
  int f;  // frame
  int n;  // frames
  const Entry& e;
  Rng rng;  // seeded by the asset's name, the same for every frame
  int W() const { return c.w(); }
  int H() const { return c.h(); }
  double cx() const { return W() / 2.0; }
  double cy() const { return H() / 2.0; }
  Ramp pal(const std::string& fallback = "stone") const { return ramp(e.str("pal", fallback)); }
  std::string style() const { return e.str("style"); }
};

using Recipe = void (*)(Art&);

struct RecipeList {
  RecipeList(std::initializer_list<std::pair<const char*, Recipe>> list);
};
std::map<std::string, Recipe>& recipe_table();

inline const Rgba kInk = colour(Pal::ink);
inline const Rgba kWhite = colour(Pal::pure_white);
inline const Rgba kNone{};

std::vector<std::string> split(const std::string& s, char sep);
// The frame's text: `|` separates frames, `_` is a space.
std::string frame_text(const Art& a, const std::string& key = "text");
// The frame's ramp: `pal` may list one per frame, separated by commas.
Ramp frame_ramp(const Art& a, const std::string& fallback);
// Largest whole text scale that fits the box.
int fit_scale(const std::string& t, int w, int h);
// Text with a vertical shade of the ramp and a dark outline, centred on (cx, cy). A text that
// does not fit its canvas fails the asset.
void shaded_text(Image& c,
                 const std::string& t,
                 double cx,
                 double cy,
                 const Ramp& r,
                 int scale,
                 bool outline = true);
Pts star_points(double cx, double cy, double outer, double inner, int points = 5, double rot = 0);
// Soft alpha falloff, quantised so that it stays crisp at 4x.
double soft(double d);

// Drawings that several recipes share, at scale s (1 draws them at their art size).
void draw_bird(Image& c,
               double cx,
               double cy,
               double s,
               const Ramp& r,
               int damage = 0,
               int face = 0,
               int wing = 0);
void draw_bomb(Image& c, double cx, double cy, double s, bool lit, int spark);
void draw_abird(Image& c, double cx, double cy, double s, bool sleep, int wing);
void draw_icon(Image& c, const std::string& name, double cx, double cy, double s);

}  // namespace assetgen
