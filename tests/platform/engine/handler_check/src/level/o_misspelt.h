// A kind with misspelt handlers, for the handler check's test (never compiled).
#pragma once
#include "platform/engine/entity.h"

namespace pp {

struct o_button_on_ final : kind<o_button_on_> {
  static constexpr std::string_view kName = "o_button_on_";
  void on_create() {}
  void on_stpe() {}
  void on_draw_screen() noexcept {}
  bool on_screen() const { return true; }  // not handler-like: it answers a question
  void on_drwa();
  void on_pointer_held() noexcept;
};

inline void o_button_on_::on_drwa() {}
inline void o_button_on_::on_pointer_held() noexcept {}

}  // namespace pp
