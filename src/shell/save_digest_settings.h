#pragma once
// Build settings of the save-file guard: the salt and the nine label texts that the digests
// of data.ini are built from (save_file.cpp has the recipes). Override any of them with a
// compile definition (-DPOBBIN_HASH_LABEL_1="..."); the salt is also the CMake cache variable
// POBBIN_HASH_SALT. Changing one makes every stored guarded record fail its check, so a
// shipped game keeps them for good.

// Salt of every digest: exactly 10 characters.
#ifndef POBBIN_HASH_SALT
#define POBBIN_HASH_SALT "pobbinsalt"
#endif
static_assert(sizeof(POBBIN_HASH_SALT) == 11, "POBBIN_HASH_SALT must have 10 characters");

// A level record: N, label 1, stars, label 2, time, label 3, salt.
#ifndef POBBIN_HASH_LABEL_1
#define POBBIN_HASH_LABEL_1 "star"
#endif
#ifndef POBBIN_HASH_LABEL_2
#define POBBIN_HASH_LABEL_2 "time"
#endif
#ifndef POBBIN_HASH_LABEL_3
#define POBBIN_HASH_LABEL_3 "pepper"
#endif
// The bonus record: label 4, stars, label 2, day, label 3, salt.
#ifndef POBBIN_HASH_LABEL_4
#define POBBIN_HASH_LABEL_4 "bonus"
#endif
// The bonus weapons: salt, then label 5 to 9 each before one weapon's state.
#ifndef POBBIN_HASH_LABEL_5
#define POBBIN_HASH_LABEL_5 "bomb"
#endif
#ifndef POBBIN_HASH_LABEL_6
#define POBBIN_HASH_LABEL_6 "abird"
#endif
#ifndef POBBIN_HASH_LABEL_7
#define POBBIN_HASH_LABEL_7 "tnt"
#endif
#ifndef POBBIN_HASH_LABEL_8
#define POBBIN_HASH_LABEL_8 "fruit"
#endif
#ifndef POBBIN_HASH_LABEL_9
#define POBBIN_HASH_LABEL_9 "plant"
#endif
