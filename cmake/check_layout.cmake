# Fails the build when a file reaches across the layout's walls:
# - the engine (src/platform/engine) and the game never include SDL;
# - nothing under src/platform includes a game header, and the engine includes no backend
#   (platform/sdl, platform/headless) nor the program (platform/app);
# - no game file includes platform/app, platform/sdl or platform/headless;
# - the game folders stand in one order, lowest first, and each includes only its own and
#   lower folders; a lower folder asks a higher one through shell/screens.h or
#   shell/handovers.h, answered in src/game;
# - the game asks for no kind by a literal name (count_named("..."));
# - the game sends analytics only through shell/analytics_events.h, whose catalogue checks
#   every name and parameter.
# Run as: cmake -DSOURCE_DIR=... -DSTAMP=... -P check_layout.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
set(game_order shell services level world weapons menus tutorials autoplay game)
set(problems "")
string(JOIN " < " order_text ${game_order})

# The headers a file includes by quoted path.
function(quoted_includes file out)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  set(headers "")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    list(APPEND headers "${header}")
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE engine_files "${SOURCE_DIR}/src/platform/engine/*.h" "${SOURCE_DIR}/src/platform/engine/*.cpp")
set(no_sdl_files ${engine_files})
foreach(dir ${game_order})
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

foreach(f ${engine_files})
  quoted_includes("${f}" headers)
  foreach(header ${headers})
    if(header MATCHES "^platform/(sdl|headless|app)/")
      file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
      list(APPEND problems "${rel} includes ${header} (the engine knows no backend and not the program)")
    endif()
  endforeach()
endforeach()

string(JOIN "|" game_alternatives ${game_order})
file(GLOB_RECURSE platform_files "${SOURCE_DIR}/src/platform/*.h" "${SOURCE_DIR}/src/platform/*.cpp")
foreach(f ${platform_files})
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${game_alternatives})/")
  if(lines)
    file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
    list(APPEND problems "${rel} includes a game header (the game reaches the program through platform/engine/game.h)")
  endif()
endforeach()

set(level 0)
foreach(dir ${game_order})
  file(GLOB_RECURSE files "${SOURCE_DIR}/src/${dir}/*.h" "${SOURCE_DIR}/src/${dir}/*.cpp")
  foreach(f ${files})
    file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
    quoted_includes("${f}" headers)
    foreach(header ${headers})
      if(header MATCHES "^platform/(app|sdl|headless)/")
        list(APPEND problems "${rel} includes ${header} (the game reaches the program only through platform/engine/game.h)")
        continue()
      endif()
      string(REGEX REPLACE "/.*" "" target "${header}")
      list(FIND game_order "${target}" target_level)
      if(target_level GREATER level)
        list(APPEND problems "${rel} includes ${header}, above ${dir} (lowest first: ${order_text}): ask through shell/screens.h or shell/handovers.h")
      endif()
    endforeach()
    file(STRINGS "${f}" named REGEX "count_named[ \t]*\\([ \t]*\"")
    if(named)
      list(APPEND problems "${rel} asks count_named for a literal kind name (ask a predicate of shell/screens.h, or exists<T>())")
    endif()
    if(NOT rel STREQUAL "src/shell/analytics_events.h")
      file(STRINGS "${f}" direct REGEX "analytics[ \t]*->[ \t]*event")
      if(direct)
        list(APPEND problems "${rel} sends analytics past the catalogue (use send_event of shell/analytics_events.h)")
      endif()
    endif()
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "layout check failed:\n  ${text}")
endif()
file(TOUCH "${STAMP}")
