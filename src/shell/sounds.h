#pragma once
// Sound effects and music: the mix (every sound's volume) and the rules every caller follows:
// effects play only while `sound` is 1, music only while `sound` and `music` are both 1.
#include "platform/engine/context.h"
#include "platform/engine/types.h"

namespace pp {

struct GameState;

// Sets the normal mix and the volume fields snd_music_volume, snd_loose_volume and
// abird_volume; the bird's song fades in. The main menu calls it after stopping all sounds.
void sounds(Ctx& ctx);

bool sound_on(const GameState& g);
bool music_on(const GameState& g);
// Play an effect, or a music track, when the settings allow it (priority 20 to 100).
void play_sound(Ctx& ctx, SoundId s, int priority, bool loop = false);
void play_music(Ctx& ctx, SoundId s, int priority, bool loop = false);
// The menu and tutorial themes paused or resumed to follow the settings: the level music's
// keeper does not own them, and a resume of every sound would wake them.
void keep_menu_themes(Ctx& ctx);

}  // namespace pp
