// The one place where the game and the program meet.
#include "platform/app/app.h"
#include "game/game.h"

int main(int argc, char** argv) {
  pp::PobbinGame game;
  return pp::run_main(argc, argv, game);
}
