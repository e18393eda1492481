#pragma once
// o_init: the start-up, the one entity of the first room. Its creation assigns the A/B
// groups, gives the game state its first values, reads settings, counters and statistics
// from the save file and reports the start; one frame later it reports the device and
// moves on to the play room.
#include <string>
#include <string_view>

#include "platform/engine/entity.h"

namespace pp {

struct o_init final : kind<o_init> {
  static constexpr std::string_view kName = "o_init";

  void on_create();      // the start-up sequence
  void on_game_start();  // starts the advertising package
  void on_timer(int n);  // timer 0: the device's analytics events, then the play room
  void on_notification(const std::string& payload);  // opened from a local notification

 private:
  void apply_phone_size_rule();
  void read_save_file();
  void send_device_events();
};

// A language or region code as analytics sends it: each character of the lower-cased code
// is one base-100 digit, a = 1 to z = 26 ("en" is 514); "" is 0.
double code_to_integer(const std::string& code);

}  // namespace pp
