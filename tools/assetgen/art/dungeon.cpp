// The block world: its ground tiles by dungeon state, the blocks of its gates, its trees and
// animals. One art pixel is four screen pixels, so a block is 22 art pixels and a half block
// 11; everything is drawn on that grid so that the world reads as built of blocks.
#include <algorithm>
#include <cmath>
#include <string>

#include "../art.h"

namespace assetgen {

namespace {

constexpr int kHalfBlock = 11;
constexpr int kFrontSurface = 10;  // art rows

// One speckled block-material pixel: the ramp's middle shades, now and then a dark or light
// fleck.
Rgba speckle(Rng& rng, const Ramp& r, int base = 1) {
  const int roll = rng.below(12);
  if (roll == 0) return r[base - 1];
  if (roll == 1) return r[base + 2];
  return r[base + rng.below(2)];
}

// A patch of cave wall: dark stone in block-sized slabs with faint seams and a few ore specks,
// calm enough that the blocks in front of it read.
void cave_wall(Image& c, Rng& rng, int x, int y, bool deep) {
  const Ramp dark = ramp("dark");
  const int block = 2 * kHalfBlock;
  const bool seam = (x % block == 0) || ((y + (x / block % 2) * kHalfBlock) % block == 0);
  const int roll = rng.below(16);
  Rgba px = roll == 0 ? dark[3] : dark[2];
  if (deep && roll > 8) px = dark[1];
  if (seam) px = dark[1];
  if (rng.below(211) == 0) px = rng.below(3) == 0 ? colour(Pal::gold) : colour(Pal::cyan);
  c.set(x, y, px);
}

// Blocky hills of grass over dirt: the top of each half-block column steps by half blocks.
// They lie behind the gates' blocks, so they take the darker shades.
void grass_hills(Image& c, Rng& rng, int base_row, int x0, int x1, uint64_t seed) {
  const Ramp grass = ramp("olive");
  const Ramp dirt{
      {colour(Pal::ink), colour(Pal::brown_dark), colour(Pal::brown_dark), colour(Pal::brown)}};
  for (int x = x0; x < x1; ++x) {
    Rng col(seed + static_cast<uint64_t>(x / kHalfBlock) * 7919);
    const int top = base_row - kHalfBlock * col.below(3) / 2 * 2;
    for (int y = std::max(0, top); y < c.h(); ++y) {
      const int d = y - top;
      Rgba px = d < 3 ? speckle(rng, grass, 1) : speckle(rng, dirt, 1);
      if (d == 3 && x % 3 == 0) px = grass[1];  // grass hanging over the dirt
      if (y % kHalfBlock == 0 && d > 3) px = dirt[0];
      c.set(x, y, px);
    }
  }
}

// Ground tiles by dungeon state. The middle tile reaches from the world's top (the cave's
// back wall) down past the ground line: the ramps of the entry and exit follow the wall test.
void mine_tile(Art& a) {
  const std::string layer = a.e.str("layer"), state = a.e.str("state");
  Image& c = a.c;
  Rng rng(hash_text(a.e.name) + static_cast<uint64_t>(a.f) * 31);
  const int w = a.W(), h = a.H();
  if (layer == "middle") {
    // Rows: the ground line lies at row 171, the ramps' top at row 75, the tile 253 wide.
    const double ground = 171, ramp_top = 75, ramp_w = 112.5;
    grass_hills(c, rng, 160, 0, w, hash_text("middle hills"));
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) {
        double from = 0;  // the wall covers rows from this one down
        if (state == "ground") continue;
        // The ramps climb in steps of half a block, measured at each step's middle: a block
        // world has no smooth slopes.
        const double bx = (std::floor(static_cast<double>(x) / kHalfBlock) + 0.5) * kHalfBlock;
        const auto stepped = [](double row) {
          return std::round(row / kHalfBlock) * kHalfBlock;
        };
        if (state == "in")
          from = x < ramp_w ? stepped(ground - std::min(bx, ramp_w) / ramp_w * (ground - ramp_top)) : 0;
        if (state == "out")
          from = x > w - ramp_w
                     ? stepped(ramp_top + std::max(0.0, bx - (w - ramp_w)) / ramp_w * (ground - ramp_top))
                     : 0;
        if (y < from) continue;
        // The mouth's rim is lit; deeper in the stone darkens.
        const bool rim = y < from + 2 && from > 0;
        if (rim) {
          c.set(x, y, ramp("stone")[2]);
          continue;
        }
        // The entry's wall deepens towards the inside tile (the exit's from it) in ordered
        // dither steps, so that the two tiles meet without a light/dark seam.
        static constexpr int kBayer[4][4] = {
            {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
        double into = state == "inside" ? 1 : 0;
        if (state == "in") into = (x - ramp_w) / (w - ramp_w);
        if (state == "out") into = (w - ramp_w - x) / (w - ramp_w);
        const bool deep = (kBayer[y % 4][x % 4] + 0.5) / 16 < into;
        cave_wall(c, rng, x, y, deep || y > ground - 6);
      }
    return;
  }
  if (layer == "front") {
    // Grass outside, cobbled stone inside; the entry and exit change over mid-tile.
    const Ramp grass = ramp("grass"), dirt = ramp("brown"), stone = ramp("stone");
    for (int x = 0; x < w; ++x) {
      bool inside = state == "inside";
      if (state == "in") inside = x >= w / 2;
      if (state == "out") inside = x < w / 2;
      Rng col(hash_text(a.e.name) + static_cast<uint64_t>(x / kHalfBlock) * 104729);
      // The surface lies 40 pixels below the layer's top, where blocks, pigs and debris stand.
      const int top = kFrontSurface + (inside ? 0 : col.below(2));
      for (int y = top; y < h; ++y) {
        const int d = y - top;
        Rgba px;
        if (inside)
          px = (y % kHalfBlock == 0 || (x + (y / kHalfBlock) * 5) % kHalfBlock == 0)
                   ? stone[0]
                   : speckle(rng, stone, 1);
        else
          px = d < 4 ? speckle(rng, grass, 1) : speckle(rng, dirt, 1);
        if (!inside && d >= 4 && y % kHalfBlock == 0) px = dirt[0];
        // The last row is stretched down to the screen's edge under the belt: one bedrock for
        // both materials, so the belt's bed has no seam where the ground changes.
        if (y == h - 1) px = colour(Pal::brown_dark);
        // Outside, the cave's shadow reaches a little way out of the mouth, dithered.
        const int to_mouth = state == "in" ? w / 2 - 1 - x : state == "out" ? x - w / 2 : -1;
        // A dither in the stretched last row would run down in stripes.
        const bool last = y == h - 1;
        if (!inside && to_mouth >= 0 && to_mouth < kHalfBlock && !last && (x + y) % 2 == 0 &&
            to_mouth < kHalfBlock - (y % 3) * 3)
          px = ramp("dark")[1];

        c.set(x, y, px);
      }
    }
    return;
  }
  if (layer == "ceil") {
    // The rock hanging overhead; its lower edge is jagged by half blocks, differently in each
    // inside frame. The entry's rock begins mid-tile, the exit's ends there.
    Rng edge(hash_text(a.e.name) + static_cast<uint64_t>(a.f) * 613);
    for (int x0 = 0; x0 < w; x0 += kHalfBlock / 2 + 1) {
      const int bottom = h - 1 - edge.below(4) * 4;
      for (int x = x0; x < std::min(w, x0 + kHalfBlock / 2 + 1); ++x) {
        int depth = bottom;
        if (state == "in") depth = x < w / 2 ? -1 : (x < w * 3 / 4 ? bottom / 2 : bottom);
        if (state == "out") depth = x >= w / 2 ? -1 : (x >= w / 4 ? bottom / 2 : bottom);
        for (int y = 0; y <= depth; ++y) cave_wall(c, rng, x, y, y < depth - 2);
        if (depth >= 0) c.set(x, depth, ramp("stone")[0]);
      }
    }
    return;
  }
  // "back": far blocky mountains, two frames of one 1200-pixel panorama.
  const Ramp far = ramp("olive"), rock = ramp("stone");
  for (int x = 0; x < w; ++x) {
    const double gx = a.f * w + x;
    const int step = static_cast<int>(gx) / kHalfBlock;
    const double hill = 18 + 12 * std::sin(step * 0.45) + 8 * std::sin(step * 1.3 + 1);
    const int top = std::clamp(static_cast<int>(hill) / 4 * 4, 0, h - 1);
    for (int y = top; y < h; ++y) {
      const int d = y - top;
      Rgba px = d < 3 ? far[2] : (top < 14 && d < 8 ? rock[2] : far[1]);
      if ((y + step) % kHalfBlock == 0) px = far[0];
      c.set(x, y, px);
    }
  }
}

// A block of the gates, 22 art pixels; five frames of the same material.
void mine_block(Art& a) {
  const std::string material = a.e.str("material");
  Image& c = a.c;
  Rng rng(hash_text(a.e.name) + static_cast<uint64_t>(a.f) * 53);
  const Ramp stone = ramp("stone"), dirt = ramp("brown"), grass = ramp("grass");
  for (int y = 0; y < a.H(); ++y)
    for (int x = 0; x < a.W(); ++x) {
      Rgba px = speckle(rng, stone, 1);
      if (material == "field" || material == "field_b") px = speckle(rng, dirt, 1);
      if (material == "field") {
        // Grass on top, dripping a little down the sides.
        const int hang = 4 + ((x * 7 + a.f * 3) % 5 == 0 ? 2 : 0);
        if (y < hang) px = speckle(rng, grass, 1);
      }
      if (material == "gravel") {
        const int roll = rng.below(9);
        px = roll < 2 ? dirt[1 + rng.below(2)] : roll < 3 ? stone[0] : stone[1 + rng.below(3)];
      }
      c.set(x, y, px);
    }
  if (material == "stone")
    // A few darker seams so that each frame differs.
    for (int k = 0; k < 3; ++k) {
      const int sx = rng.below(a.W() - 6), sy = 2 + rng.below(a.H() - 4);
      for (int i = 0; i < 5; ++i) c.set(sx + i, sy + (i > 2 ? 1 : 0), stone[0]);
    }
  // Bevel: light top and left, dark bottom and right.
  const Ramp edge = material == "field" || material == "field_b" ? dirt : stone;
  for (int i = 0; i < a.W(); ++i) {
    if (material != "field") c.set(i, 0, edge[3]);
    c.set(i, a.H() - 1, edge[0]);
  }
  for (int i = 0; i < a.H(); ++i) {
    c.set(0, i, material == "field" && i < 4 ? grass[2] : edge[2]);
    c.set(a.W() - 1, i, edge[0]);
  }
}

// A block tree: a trunk of wood blocks under a cube of leaves, a little different per frame.
void mine_tree(Art& a) {
  Image& c = a.c;
  Rng rng(hash_text(a.e.name) + static_cast<uint64_t>(a.f) * 71);
  const Ramp leaf = ramp("green"), wood = ramp("wood");
  const int mid = a.W() / 2;
  const int trunk_top = a.H() - 16 - a.f * 2;
  for (int y = trunk_top; y < a.H(); ++y)
    for (int x = mid - 2; x < mid + 2; ++x)
      c.set(x, y, x == mid - 2 ? wood[2] : speckle(rng, wood, 0));
  const int half = 10 + a.f * 2 - (a.f == 2 ? 3 : 0);
  const int top = std::max(0, trunk_top - 2 * half + 4);
  for (int y = top; y < trunk_top + 4; ++y)
    for (int x = mid - half; x < mid + half; ++x) {
      // Cut corners by a few pixels so the crown is a rounded cube.
      const bool corner =
          (y - top < 3 || trunk_top + 4 - y <= 3) && (x - (mid - half) < 3 || mid + half - x <= 3);
      if (corner) continue;
      Rgba px = speckle(rng, leaf, 0);
      if (y - top < 2) px = leaf[2];
      c.set(x, y, px);
    }
  c.outline(kInk);
}

// A block pig, facing right: a square head with a snout, a speckled body and four legs that
// step in turn over the six frames.
void mine_pig(Art& a) {
  Image& c = a.c;
  Rng rng(hash_text(a.e.name) + static_cast<uint64_t>(a.f) * 37);
  const Ramp pink = ramp("pink");
  const Rgba shade = colour(Pal::red), light = colour(Pal::cream), dark = colour(Pal::plum);
  // Legs first, so that the body overlaps their tops; a pair lifts on alternate frames.
  const int phase = a.f % 3;
  for (int k = 0; k < 4; ++k) {
    const int lx = 3 + k * 3 + (k > 1 ? 1 : 0);
    const int lift = (k % 2 == 0) == (phase == 1) && phase != 0 ? 1 : 0;
    c.rect(lx, 10, lx + 1, a.H() - 1 - lift, k == 1 || k == 3 ? shade : pink[2]);
    c.rect(lx, a.H() - 1 - lift, lx + 1, a.H() - 1 - lift, dark);  // hoof
  }
  for (int y = 3; y <= 10; ++y)
    for (int x = 1; x <= 14; ++x) {
      Rgba px = rng.below(25) == 0 ? light : pink[2];
      if (y == 3) px = light;
      if (y >= 9) px = rng.below(3) == 0 ? pink[2] : shade;
      c.set(x, y, px);
    }
  c.set(1, 4, pink[2]), c.set(0, 5, pink[2]), c.set(0, 4, shade);  // tail
  for (int y = 1; y <= 9; ++y)
    for (int x = 13; x <= 18; ++x) c.set(x, y, y == 1 ? light : y >= 8 ? shade : pink[2]);
  c.rect(18, 5, 19, 7, light);  // snout
  c.set(19, 5, dark), c.set(19, 7, dark);
  c.set(15, 3, kWhite), c.set(16, 3, kInk), c.set(16, 4, kInk);
  c.outline(kInk);
}

// A creeper seen from the front: a speckled green block body, the dark face, and two pairs of
// feet that shuffle over the five frames.
void mine_creeper(Art& a) {
  Image& c = a.c;
  Rng rng(hash_text(a.e.name) + static_cast<uint64_t>(a.f) * 41);
  const Ramp green = ramp("green");
  auto skin = [&] {
    const int roll = rng.below(20);
    return roll < 6 ? green[1] : roll < 8 ? green[0] : roll < 9 ? green[3] : green[2];
  };
  const int step = a.f % 2, feet = a.H() - 4;
  for (int side = 0; side < 2; ++side) {
    const int fx = side == 0 ? 1 + step : 6 - step;
    for (int y = feet; y < a.H(); ++y)
      for (int x = fx; x < fx + 3; ++x) c.set(x, y, y == a.H() - 1 ? green[0] : skin());
  }
  for (int y = 8; y < feet; ++y)
    for (int x = 2; x <= 7; ++x) c.set(x, y, x == 7 ? green[1] : skin());
  for (int y = 0; y < 8; ++y)
    for (int x = 1; x <= 8; ++x) c.set(x, y, y == 0 ? green[3] : skin());
  const Rgba face = colour(Pal::black);
  c.rect(2, 2, 3, 3, face), c.rect(6, 2, 7, 3, face);                            // eyes
  c.rect(4, 4, 5, 6, face), c.rect(3, 5, 3, 7, face), c.rect(6, 5, 6, 7, face);  // mouth
  c.outline(kInk);
}

// The belt's entry (frame 0) and exit (frame 1) pieces: a see-through shade laid over a slot
// that darkens across it, in dithered steps, from the lit belt to the dungeon's tint (the
// inside slots are drawn at 55 %), so that the belt passes into the dark without a seam.
void slot_dungeon_shade(Art& a) {
  const Rgba shade = colour(Pal::black, 0.45);
  const int w = a.W();
  for (int x = 0; x < w; ++x) {
    const int into = a.f == 0 ? x : w - 1 - x;  // columns into the dark
    const int band = into * 4 / w;              // 0 lit, 1 sparse, 2 checked, 3 dark
    for (int y = 0; y < a.H(); ++y) {
      const bool on =
          band == 3 || (band == 2 && (x + y) % 2 == 0) || (band == 1 && x % 2 == 0 && y % 2 == 0);
      if (on) a.c.set(x, y, shade);
    }
  }
}

const RecipeList kDungeonRecipes{
    {"mine_tile", mine_tile},   {"slot_dungeon_shade", slot_dungeon_shade},
    {"mine_block", mine_block}, {"mine_tree", mine_tree},
    {"mine_pig", mine_pig},     {"mine_creeper", mine_creeper}};

}  // namespace

}  // namespace assetgen
