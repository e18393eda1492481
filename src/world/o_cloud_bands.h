#pragma once
// The cloud bands: two along the top of the screen (the upper one over the pipes, the rear one
// behind them) and a low one over the ground. Each is an endless row of tiles sliding left at
// its own speed.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

// Upper to low: a band's row in the tables.
enum class CloudBand { upper, rear, low };

// What the three bands share: the scroll and the row of tiles.
struct a_cloud_band : kind<a_cloud_band> {
  static constexpr std::string_view kName = "a_cloud_band";
  PP_FIELDS((Number, x))  // scroll offset, 0 to a tile

  CloudBand band = CloudBand::upper;

  void on_create();
  void become(CloudBand b);  // sets the band and its depth; each kind's creation calls it
  void on_step();

  double speed() const;  // pixels per frame
  bool hidden() const;   // this level or the quality leaves the band out
  // The row moved right by dx with its top at top, tilted as an entity at tilt_depth.
  void draw_band(double dx, double top, double tilt_depth);
};

struct o_cloud_top_ol final : kind<o_cloud_top_ol, a_cloud_band> {
  static constexpr std::string_view kName = "o_cloud_top_ol";
  PP_FIELDS((Number, kamu_depth))  // the depth it is tilted as ("kamu": fake)

  void on_create();
  void on_draw();
};

struct o_cloud_top_bg final : kind<o_cloud_top_bg, a_cloud_band> {
  static constexpr std::string_view kName = "o_cloud_top_bg";
  void on_create() { become(CloudBand::rear); }
  void on_draw();
};

struct o_cloud_2 final : kind<o_cloud_2, a_cloud_band> {
  static constexpr std::string_view kName = "o_cloud_2";
  PP_FIELDS((Number, time))  // frames, for the garden's sway

  void on_create();
  void on_step();
  void on_draw();
};

}  // namespace pp
