#pragma once
// The table of entity handlers: the one place a handler is added.
//
// Each line is X(name, parameters, arguments). From it entity.h makes the handler's bit, the
// default that does nothing, the framework's entry point run_<name>, the base-first chain in
// kind<> and the compile-time check of a kind's declaration. docs/ARCHITECTURE.md ("The
// frame") says when each runs; World::frame() runs the phases. cmake/check_handlers.cmake
// reads the names below: a `void on_...(` member that is not one of them fails the build.
#include <cstdint>
#include <string>

#include "platform/engine/types.h"

#define PP_HANDLERS(X)                                        \
  X(on_create, (), ())                                        \
  X(on_destroy, (), ())                                       \
  X(on_begin_step, (), ())                                    \
  X(on_timer, (int n), (n))                                   \
  X(on_pointer_pressed, (), ())                               \
  X(on_pointer_held, (), ())                                  \
  X(on_pointer_released, (), ())                              \
  X(on_key_pressed, (Key key), (key))                         \
  X(on_key_held, (Key key), (key))                            \
  X(on_notification, (const std::string& payload), (payload)) \
  X(on_step, (), ())                                          \
  X(on_end_step, (), ())                                      \
  X(on_draw, (), ())                                          \
  X(on_draw_screen, (), ())                                   \
  X(on_game_start, (), ())

namespace pp {

enum class Handler : uint32_t {
#define PP_HANDLER_ENUM(name, params, args) name,
  PP_HANDLERS(PP_HANDLER_ENUM)
#undef PP_HANDLER_ENUM
};
#define PP_HANDLER_ONE(name, params, args) +1
inline constexpr uint32_t kHandlerCount = 0 PP_HANDLERS(PP_HANDLER_ONE);
#undef PP_HANDLER_ONE
static_assert(kHandlerCount <= 32, "a kind's handler mask is 32 bits");

// The handler's bit in a kind's handler mask.
constexpr uint32_t handler_bit(Handler h) {
  return 1u << static_cast<uint32_t>(h);
}

}  // namespace pp
