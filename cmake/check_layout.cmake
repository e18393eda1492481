# Fails the build when a file reaches across the layout's walls:
# - the engine (src/platform/engine) and the game never include SDL;
# - nothing under src/platform includes a game header.
# Run as: cmake -DSOURCE_DIR=... -DSTAMP=... -P check_layout.cmake
set(game_dirs shell services level world weapons menus tutorials game autoplay)
set(problems "")

file(GLOB_RECURSE engine_files "${SOURCE_DIR}/src/platform/engine/*.h" "${SOURCE_DIR}/src/platform/engine/*.cpp")
set(no_sdl_files ${engine_files})
foreach(dir ${game_dirs})
  file(GLOB_RECURSE files "${SOURCE_DIR}/src/${dir}/*.h" "${SOURCE_DIR}/src/${dir}/*.cpp")
  list(APPEND no_sdl_files ${files})
endforeach()
foreach(f ${no_sdl_files})
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL2/)?SDL")
  if(lines)
    file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
    list(APPEND problems "${rel} includes SDL (only src/platform/sdl, headless and app may)")
  endif()
endforeach()

string(JOIN "|" game_alternatives ${game_dirs})
file(GLOB_RECURSE platform_files "${SOURCE_DIR}/src/platform/*.h" "${SOURCE_DIR}/src/platform/*.cpp")
foreach(f ${platform_files})
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${game_alternatives})/")
  if(lines)
    file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
    list(APPEND problems "${rel} includes a game header (the game reaches the program through platform/engine/game.h)")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "layout check failed:\n  ${text}")
endif()
file(TOUCH "${STAMP}")
