#include "platform/app/inspector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/assets.h"
#include "platform/engine/draw.h"
#include "platform/engine/fields.h"
#include "platform/engine/game.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"

namespace pp {

namespace {

using Json = nlohmann::ordered_json;

// Whole numbers as integers, non-finite ones as null.
Json number_json(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9007199254740992.0)
    return static_cast<int64_t>(v);
  if (!std::isfinite(v)) return nullptr;
  return v;
}

template <class Info>
Json asset_name(int id, int count, const Info& (Assets::*info)(int) const, const Assets& assets) {
  if (id < 0 || id >= count) return nullptr;
  return (assets.*info)(id).name;
}

// Fields as one JSON object, in the order they are shown.
class FieldsJson final : public FieldVisitor {
 public:
  explicit FieldsJson(const Assets& assets) : assets_(assets) {}
  Json json = Json::object();

  void flag(std::string_view name, bool value) override { put(name, value ? 1 : 0); }
  void count(std::string_view name, int64_t value) override { put(name, value); }
  void number(std::string_view name, double value) override { put(name, number_json(value)); }
  void text(std::string_view name, const std::string& value, bool secret) override {
    put(name, secret ? "(hidden)" : value);
  }
  void entity(std::string_view name, const EntityRef& value) override {
    const Entity* e = value.get();
    put(name, e ? Json(e->id()) : Json(nullptr));
  }
  void asset(std::string_view name, AssetKind kind, int id) override {
    switch (kind) {
      case AssetKind::sprite:
        put(name, asset_name(id, assets_.sprite_count(), &Assets::sprite_info, assets_));
        break;
      case AssetKind::font:
        put(name, asset_name(id, assets_.font_count(), &Assets::font_info, assets_));
        break;
      case AssetKind::sound:
        put(name, asset_name(id, assets_.sound_count(), &Assets::sound_info, assets_));
        break;
    }
  }
  void numbers(std::string_view name, std::span<const double> values) override {
    Json arr = Json::array();
    for (double v : values) arr.push_back(number_json(v));
    put(name, std::move(arr));
  }
  void counts(std::string_view name, std::span<const int64_t> values) override {
    put(name, Json(std::vector<int64_t>(values.begin(), values.end())));
  }

 private:
  void put(std::string_view name, Json value) { json[std::string(name)] = std::move(value); }
  const Assets& assets_;
};

// ---- The overlay's text ----

constexpr double kTextScale = 1;  // FONT_text's glyphs are 12 x 16 view pixels at 1
constexpr double kLineGap = 2;
constexpr double kPadding = 8;
constexpr size_t kMaxLineChars = 60;  // longer values are cut
constexpr double kPanelAlpha = 0.7;
constexpr Color kHeading{255, 220, 80};
constexpr Color kPanel{16, 16, 32};
constexpr Color kMark{255, 64, 255};  // stands out against sky, pipes and bird
constexpr double kMarkHalf = 20;
constexpr double kPickRadius = 40;  // world pixels from the pointer to an entity's position

// A field's value as the overlay shows it: texts bare, reals to 6 digits.
std::string value_text(const Json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_float()) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v.get<double>());
    return buf;
  }
  if (v.is_array()) {
    std::string out;
    for (const Json& e : v) out += (out.empty() ? "" : " ") + value_text(e);
    return out;
  }
  return v.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// FONT_text holds printable ASCII; anything else shows as '?'.
std::string printable(std::string s) {
  for (char& c : s)
    if (c < 32 || c > 126) c = '?';
  if (s.size() > kMaxLineChars) s = s.substr(0, kMaxLineChars - 3) + "...";
  return s;
}

struct Line {
  std::string text;
  Color color = kWhite;
};

// One panel of lines with its top-left at (x, y); returns its right edge.
double draw_panel(Draw& d, FontId font, double x, double y, const std::vector<Line>& lines) {
  const double line_h = d.text_height(font, kTextScale) + kLineGap;
  double w = 0;
  for (const Line& l : lines) w = std::max(w, d.text_width(font, l.text, kTextScale));
  const double right = x + w + 2 * kPadding;
  d.rect(x, y, right, y + lines.size() * line_h + 2 * kPadding - kLineGap, kPanel, kPanelAlpha);
  double ly = y + kPadding;
  for (const Line& l : lines) {
    d.text(font, x + kPadding, ly, l.text, HAlign::left, VAlign::top, l.color, 1, kTextScale,
           kTextScale);
    ly += line_h;
  }
  return right;
}

// The fields an entity's kind shows, by name.
Json entity_fields(const Entity& e, const Assets& assets) {
  FieldsJson fields(assets);
  e.run_show_fields(fields);
  return std::move(fields.json);
}

// The entity the pointer is on: the visible, unfrozen one nearest to (x, y) in world pixels,
// by its position, within kPickRadius; the oldest among equals. nullptr when there is none.
const Entity* entity_at(const World& world, double x, double y) {
  const Entity* best = nullptr;
  double best_d2 = kPickRadius * kPickRadius;
  world.each_entity([&](const Entity& e) {
    if (!e.visible || e.frozen()) return;
    const double d2 = (e.x - x) * (e.x - x) + (e.y - y) * (e.y - y);
    if (d2 <= best_d2 && (best == nullptr || d2 < best_d2)) {
      best = &e;
      best_d2 = d2;
    }
  });
  return best;
}

}  // namespace

Json inspect(const Inspected& g) {
  FieldsJson state(g.assets);
  g.game.show_state(state);
  Json entities = Json::object();
  for (const auto& [kind_name, n] : g.world.census()) entities[kind_name] = n;
  Json objects = Json::array();
  g.world.each_entity([&](const Entity& e) {
    Json o;
    o["kind"] = e.kind_name();
    o["id"] = e.id();
    o["x"] = number_json(e.x);
    o["y"] = number_json(e.y);
    o["depth"] = number_json(e.depth);
    o["visible"] = e.visible ? 1 : 0;
    o["fields"] = entity_fields(e, g.assets);
    objects.push_back(std::move(o));
  });
  Json doc;
  doc["state"] = std::move(state.json);
  doc["entities"] = std::move(entities);
  doc["view"] = {{"x", number_json(g.view.x)},
                 {"y", number_json(g.view.y)},
                 {"w", number_json(g.view.w)},
                 {"h", number_json(g.view.h)},
                 {"angle", number_json(g.view.angle)}};
  doc["window"] = {{"w", g.view.window_w}, {"h", g.view.window_h}};
  doc["objects"] = std::move(objects);
  return doc;
}

void InspectorOverlay::draw(Draw& d, FontId font, const Inspected& g, double pointer_x,
                            double pointer_y) const {
  if (!on_ || font == kNoAsset) return;
  std::vector<Line> kinds = {{"kinds", kHeading}};
  for (const auto& [kind_name, n] : g.world.census())
    kinds.push_back({printable(kind_name + " " + std::to_string(n))});
  const double right = draw_panel(d, font, kPadding, kPadding, kinds);

  const Vec2 at = g.view.window_to_world(pointer_x, pointer_y);
  const Entity* e = entity_at(g.world, at.x, at.y);
  if (e == nullptr) return;
  auto number = [](double v) { return value_text(number_json(v)); };
  std::vector<Line> shown = {
      {printable(e->kind_name() + " #" + std::to_string(e->id())), kHeading},
      {"x " + number(e->x) + "  y " + number(e->y)},
      {"depth " + number(e->depth)},
  };
  const Json fields = entity_fields(*e, g.assets);
  for (const auto& [name, value] : fields.items())
    shown.push_back({printable(name + " " + value_text(value))});
  draw_panel(d, font, right + kPadding, kPadding, shown);

  // A box round the entity's position, so it is clear which one is shown.
  const Vec2 f = g.view.world_to_frame(e->x, e->y);
  const double sx = f.x / g.view.frame_scale(), sy = f.y / g.view.frame_scale_y();
  for (const double h : {kMarkHalf, kMarkHalf - 1})
    d.rect(sx - h, sy - h, sx + h, sy + h, kMark, 1, true);
}

}  // namespace pp
