// The one place where the game and the program meet.
#include "game/game.h"
#include "platform/app/app.h"

int main(int argc, char** argv) {
  pp::PobbinGame game;
  return pp::run_main(argc, argv, game);
}
