#include "shell/game.h"

#include <span>
#include <type_traits>

#include "platform/engine/fields.h"
#include "shell/rooms.h"

namespace pp {

std::vector<Room> PobbinGame::rooms() { return game_rooms(); }

void PobbinGame::show_state(FieldVisitor& v) const {
  state_.visit([&v](const char* name, const auto& field) {
    using T = std::decay_t<decltype(field)>;
    if constexpr (std::is_same_v<T, std::string>) {
      v.text(name, field, GameState::is_secret(name));
    } else if constexpr (std::is_base_of_v<EntityRef, T>) {
      v.entity(name, field);
    } else if constexpr (std::is_class_v<T>) {
      v.numbers(name, std::span<const double>(field));
    } else {
      v.number(name, static_cast<double>(field));
    }
  });
}

}  // namespace pp
