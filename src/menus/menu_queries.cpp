/*
 * Answers yes-or-no questions about entities without knowing their types. Existence is a count by
 * kind name; a field is read by sending a visitor through the entity's shown fields, which keeps
 * the one whose name matches. A misspelt name raises no error and simply reads as false.
 */
#include "menus/menu_queries.h"

#include <span>
#include <string>

#include "platform/engine/fields.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"

namespace pp {

namespace {

// Picks one flag or count out of an entity's shown fields.
class FlagReader final : public FieldVisitor {
 public:
  explicit FlagReader(std::string_view name) : name_(name) {}
  bool value = false;

  void flag(std::string_view n, bool v) override {
    if (n == name_) value = v;
  }
  void count(std::string_view n, int64_t v) override {
    // A negative count is true as well; just 0 is false.
    if (n == name_) value = v != 0;
  }
  void number(std::string_view, double) override {}
  void text(std::string_view, const std::string&, bool) override {}
  void entity(std::string_view, const EntityRef&) override {}
  void asset(std::string_view, AssetKind, int) override {}
  void numbers(std::string_view, std::span<const double>) override {}
  void counts(std::string_view, std::span<const int64_t>) override {}

 private:
  std::string_view name_;
};

}  // namespace

bool kind_exists(const World& world, std::string_view kind_name) {
  return world.count_named(kind_name) > 0;
}

bool shown_flag(const Entity& e, std::string_view field) {
  FlagReader reader(field);
  e.run_show_fields(reader);
  return reader.value;
}

bool options_panel_open(const GameState& g) {
  // No panel means closed; the null test must come first because shown_flag takes a reference.
  const Entity* panel = static_cast<const EntityRef&>(g.OPTIONS).get();
  return panel != nullptr && shown_flag(*panel, "on");
}

}  // namespace pp
