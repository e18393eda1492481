#pragma once
// Fields that tools can read. An entity kind, or the game state, declares its fields in one
// list; the list makes the members with their first values and tells the inspector
// (--dump-state, the debug overlay) what to show, so the two can never disagree.
//
//   struct o_gate final : kind<o_gate> {
//     static constexpr std::string_view kName = "o_gate";
//     PP_FIELDS(
//       (Number, gap_y, 300),    // centre of the opening, world pixels
//       (Flag, passed, false),   // the bird has flown through
//       (Ref<o_ruvo>, target))   // no first value: empty
//     double scratch = 0;        // a plain member: not shown
//   };
//
// Each entry is (what it holds, name[, first value]). What it holds gives the member's type
// and how it is shown:
//
//   Flag                 bool           0 or 1
//   Count                int64_t        a whole number
//   Number               double         a real: seconds, pixels, hearts, date-times...
//   Text                 std::string
//   Colour               Color          "#rrggbb"
//   Secret               std::string    shown as "(hidden)"
//   Ref<T>               Handle<T>      the id of the entity it points at, or null
//   Sprite, Font, Sound  asset ids      the asset's manifest name, or null
//   Numbers<N>           std::array<double, N>
//   Counts<N>            std::array<int64_t, N>
//
// A field without a first value starts empty (false, 0, "", white, no entity, no asset).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/types.h"

namespace pp {

enum class AssetKind : uint8_t { sprite, font, sound };

// Receives each shown field with its name, in declaration order.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void flag(std::string_view name, bool value) = 0;
  virtual void count(std::string_view name, int64_t value) = 0;
  virtual void number(std::string_view name, double value) = 0;
  virtual void text(std::string_view name, const std::string& value, bool secret) = 0;
  virtual void entity(std::string_view name, const EntityRef& value) = 0;
  virtual void asset(std::string_view name, AssetKind kind, int id) = 0;
  virtual void numbers(std::string_view name, std::span<const double> values) = 0;
  virtual void counts(std::string_view name, std::span<const int64_t> values) = 0;
};

// What a field holds: its member type and how the inspector is told about it.
namespace field {

struct Flag {
  using type = bool;
  static void show(FieldVisitor& v, std::string_view n, bool x) { v.flag(n, x); }
};
struct Count {
  using type = int64_t;
  static void show(FieldVisitor& v, std::string_view n, int64_t x) { v.count(n, x); }
};
struct Number {
  using type = double;
  static void show(FieldVisitor& v, std::string_view n, double x) { v.number(n, x); }
};
struct Text {
  using type = std::string;
  static void show(FieldVisitor& v, std::string_view n, const std::string& x) {
    v.text(n, x, false);
  }
};
struct Colour {
  using type = Color;
  static void show(FieldVisitor& v, std::string_view n, Color c) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = "#";
    for (uint8_t byte : {c.r, c.g, c.b}) {
      text += kHex[byte >> 4];
      text += kHex[byte & 15];
    }
    v.text(n, text, false);
  }
};
struct Secret {
  using type = std::string;
  static void show(FieldVisitor& v, std::string_view n, const std::string& x) {
    v.text(n, x, true);
  }
};
template <class T>
struct Ref {
  using type = Handle<T>;
  static void show(FieldVisitor& v, std::string_view n, const EntityRef& x) { v.entity(n, x); }
};
template <AssetKind K>
struct AssetOf {
  using type = int;
  static void show(FieldVisitor& v, std::string_view n, int id) { v.asset(n, K, id); }
};
using Sprite = AssetOf<AssetKind::sprite>;
using Font = AssetOf<AssetKind::font>;
using Sound = AssetOf<AssetKind::sound>;
template <size_t N>
struct Numbers {
  using type = std::array<double, N>;
  static void show(FieldVisitor& v, std::string_view n, const type& x) { v.numbers(n, x); }
};
template <size_t N>
struct Counts {
  using type = std::array<int64_t, N>;
  static void show(FieldVisitor& v, std::string_view n, const type& x) { v.counts(n, x); }
};

// The first value of a field declared without one.
template <class T>
constexpr T empty_value() {
  if constexpr (std::is_same_v<T, int>) {
    return kNoAsset;
  } else {
    return T{};
  }
}

}  // namespace field

// ---- The list macro ----
// PP_FOR_EACH(m, a, b, c) expands to m(a) m(b) m(c), for up to 1024 entries.
#define PP_FIELDS_PARENS ()
#define PP_FIELDS_EXPAND(...) \
  PP_FIELDS_EXPAND4(PP_FIELDS_EXPAND4(PP_FIELDS_EXPAND4(PP_FIELDS_EXPAND4(__VA_ARGS__))))
#define PP_FIELDS_EXPAND4(...) \
  PP_FIELDS_EXPAND3(PP_FIELDS_EXPAND3(PP_FIELDS_EXPAND3(PP_FIELDS_EXPAND3(__VA_ARGS__))))
#define PP_FIELDS_EXPAND3(...) \
  PP_FIELDS_EXPAND2(PP_FIELDS_EXPAND2(PP_FIELDS_EXPAND2(PP_FIELDS_EXPAND2(__VA_ARGS__))))
#define PP_FIELDS_EXPAND2(...) \
  PP_FIELDS_EXPAND1(PP_FIELDS_EXPAND1(PP_FIELDS_EXPAND1(PP_FIELDS_EXPAND1(__VA_ARGS__))))
#define PP_FIELDS_EXPAND1(...) __VA_ARGS__
#define PP_FOR_EACH(m, ...) __VA_OPT__(PP_FIELDS_EXPAND(PP_FOR_EACH_STEP(m, __VA_ARGS__)))
#define PP_FOR_EACH_STEP(m, first, ...) \
  m(first) __VA_OPT__(PP_FOR_EACH_AGAIN PP_FIELDS_PARENS(m, __VA_ARGS__))
#define PP_FOR_EACH_AGAIN() PP_FOR_EACH_STEP

// One entry (what, name[, first value]) as a member, a count and a call to the visitor.
#define PP_FIELD_MEMBER(entry) PP_FIELD_MEMBER_ entry
#define PP_FIELD_MEMBER_(what, name, ...) \
  ::pp::field::what::type name =          \
      PP_FIELD_FIRST_##__VA_OPT__(GIVEN)(::pp::field::what::type, __VA_ARGS__);
#define PP_FIELD_FIRST_(type, ...) ::pp::field::empty_value<type>()
#define PP_FIELD_FIRST_GIVEN(type, ...) __VA_ARGS__
#define PP_FIELD_ONE(entry) +1
#define PP_FIELD_SHOW(entry) PP_FIELD_SHOW_ entry
#define PP_FIELD_SHOW_(what, name, ...) ::pp::field::what::show(pp_fields_visitor, #name, name);

// Declares the fields and show_fields(), which hands each to a FieldVisitor in order.
#define PP_FIELDS(...)                                                         \
  PP_FOR_EACH(PP_FIELD_MEMBER, __VA_ARGS__)                                    \
  static constexpr int kFieldCount = 0 PP_FOR_EACH(PP_FIELD_ONE, __VA_ARGS__); \
  void show_fields(::pp::FieldVisitor& pp_fields_visitor) const {              \
    PP_FOR_EACH(PP_FIELD_SHOW, __VA_ARGS__)                                    \
  }

}  // namespace pp
