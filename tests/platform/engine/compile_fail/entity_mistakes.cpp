// Mistakes the entity API refuses at compile time. tests/CMakeLists.txt compiles this file
// once per case (-DCASE_<name>) and expects that case's message; with no case it must
// compile cleanly, so a broken harness cannot pass for a refused mistake.
#include <string>

#include "platform/engine/world.h"

namespace pp {

struct o_a : kind<o_a> {
  static constexpr std::string_view kName = "o_a";
  void on_create() {}
  void on_timer(int) {}
  void on_key_pressed(Key) {}
  void on_notification(const std::string&) {}
};
struct o_a_child final : kind<o_a_child, o_a> {
  static constexpr std::string_view kName = "o_a_child";
  void on_step() noexcept {}  // noexcept is accepted
};
struct o_b final : kind<o_b> {
  static constexpr std::string_view kName = "o_b";
};

struct o_case final : kind<o_case> {
  static constexpr std::string_view kName = "o_case";
#if defined(CASE_handler_const)
  void on_step() const {}
#elif defined(CASE_handler_wrong_argument)
  void on_timer(unsigned) {}
#elif defined(CASE_handler_returns_value)
  bool on_create() {
    return true;
  }
#elif defined(CASE_handler_static)
  static void on_draw() {}
#elif defined(CASE_handler_overloaded)
  void on_key_pressed(Key) {}
  void on_key_pressed(int) {}
#elif defined(CASE_handler_data_member)
  int on_end_step = 0;
#elif defined(CASE_handler_private)
 private:
  void on_begin_step() {}
#endif
};

#if defined(CASE_handler_in_derived_kind)
struct o_derived_case final : kind<o_derived_case, o_a> {
  static constexpr std::string_view kName = "o_derived_case";
  void on_notification(std::string) {}
};
#elif defined(CASE_kind_without_name)
struct o_derived_case final : kind<o_derived_case, o_a> {};
#elif defined(CASE_kind_with_base_name)
struct o_derived_case final : kind<o_derived_case, o_a> {
  static constexpr std::string_view kName = "o_a";
};
#elif defined(CASE_root_kind_without_name)
struct o_derived_case final : kind<o_derived_case> {};
#else
using o_derived_case = o_a_child;
#endif

void uses(World& w) {
  w.create<o_case>();
  w.create<o_derived_case>();
  Handle<o_a_child> child = w.create<o_a_child>();
  Handle<o_a> a = child;  // an upcast is implicit
  Handle<Entity> any = a;
  Handle<o_a_child> back = handle_cast<o_a_child>(any);  // a checked downcast
  Handle<o_b> b = handle_cast<o_b>(w.create<o_a>());     // empty, but allowed
#if defined(CASE_handle_from_unrelated)
  Handle<o_b> wrong = a;
#elif defined(CASE_handle_downcast)
  Handle<o_a_child> wrong = a;
#elif defined(CASE_handle_from_ref)
  Handle<o_a> wrong = child->ref();
#else
  Handle<o_a> wrong = back;
#endif
  (void)b;
  (void)back;
  (void)wrong;
}

}  // namespace pp
