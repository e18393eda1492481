// The small effects: the dust and smoke puff shared by every small effect, and the vase's
// shards.
#include <algorithm>
#include <cmath>

#include "../art.h"

namespace assetgen {

namespace {

// A round cloud that swells at once, then thins and breaks up as it fades.
void smoke_puff(Art& a) {
  const double t = static_cast<double>(a.f) / std::max(1, a.n - 1);
  const double full = a.cx() - 1;
  const double rad = full * (t < 0.15 ? 0.7 + 2 * t : 1 - 0.35 * (t - 0.15));
  const Ramp r = t < 0.35 ? ramp("white") : ramp("stone");
  constexpr int kLobes = 4;
  for (int k = 0; k < kLobes; ++k) {
    const double ang = k * 2 * M_PI / kLobes + t * 1.5;
    const double lobe = rad * (k % 2 ? 0.55 : 0.62);
    a.c.shaded_ellipse(a.cx() + std::cos(ang) * rad * 0.38, a.cy() + std::sin(ang) * rad * 0.38,
                       lobe, lobe, r);
  }
  a.c.shaded_ellipse(a.cx(), a.cy() - rad * 0.1, rad * 0.5, rad * 0.5, r);
  // Thinning out: ever more holes in a fixed pattern.
  const int holes = t < 0.55 ? 0 : t < 0.75 ? 4 : t < 0.9 ? 2 : 1;
  if (holes > 0)
    for (int y = 0; y < a.H(); ++y)
      for (int x = 0; x < a.W(); ++x)
        if ((x * 3 + y * 5 + a.f) % (holes + 1) == 0) a.c.set(x, y, kNone);
  a.c.outline(colour(t < 0.35 ? Pal::grey_light : Pal::grey));
}

// Terracotta pieces, one shape per frame; some carry a bit of the painted band.
void vase_shard(Art& a) {
  const Ramp r = ramp("orange");
  Rng rng(hash_text(a.e.name) + static_cast<uint64_t>(a.f) * 7);
  Pts p;
  const int corners = 3 + a.f % 2;
  for (int i = 0; i < corners; ++i) {
    const double ang = i * 2 * M_PI / corners + rng.range(-0.35, 0.35);
    const double rad = (a.W() / 2.0 - 0.5) * rng.range(0.65, 1.0);
    p.push_back({a.cx() + std::cos(ang) * rad, a.cy() + std::sin(ang) * rad});
  }
  a.c.polygon(p, r[2]);
  a.c.set(static_cast<int>(p[0][0]), static_cast<int>(p[0][1]), r[3]);
  if (a.f % 3 == 0)
    a.c.set(static_cast<int>(a.cx()), static_cast<int>(a.cy()), colour(Pal::brown_dark));
  a.c.outline(kInk);
}

}  // namespace

const RecipeList kEffectRecipes{{"smoke_puff", smoke_puff}, {"vase_shard", vase_shard}};

}  // namespace assetgen
