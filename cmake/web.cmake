# The browser build (the `web` preset, made by ./build.sh web): the same game and program
# compiled to WebAssembly by emscripten, on SDL2, SDL2_image, SDL2_mixer and libmd built
# from Debian's sources by web/toolchain.sh (POBBIN_WEB_DEPS). The assets are the native
# build's (POBBIN_WEB_ASSETS), packed into pobbin.data. The page is web/index.html.
set(POBBIN_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps" CACHE PATH "web/toolchain.sh's folder")
set(POBBIN_WEB_ASSETS "${CMAKE_SOURCE_DIR}/build/release/assets" CACHE PATH
    "the generated assets the page carries (a native build makes them)")
set(web_prefix ${POBBIN_WEB_DEPS}/prefix)
if(NOT EXISTS ${web_prefix}/lib/libSDL2.a OR NOT EXISTS ${web_prefix}/lib/libmd.a)
  message(FATAL_ERROR "no web builds of SDL2 and libmd in ${web_prefix}: run web/toolchain.sh "
                      "(./build.sh web does)")
endif()

# Our own builds, never the sysroot's stubs that would download emscripten's ports.
list(PREPEND CMAKE_FIND_ROOT_PATH ${web_prefix})
find_package(SDL2 REQUIRED CONFIG PATHS ${web_prefix}/lib/cmake/SDL2 NO_DEFAULT_PATH)
find_package(SDL2_image REQUIRED CONFIG PATHS ${web_prefix}/lib/cmake/SDL2_image NO_DEFAULT_PATH)
find_package(SDL2_mixer REQUIRED CONFIG PATHS ${web_prefix}/lib/cmake/SDL2_mixer NO_DEFAULT_PATH)
foreach(lib SDL2 SDL2_image SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()

add_library(pobbin::md STATIC IMPORTED)
set_target_properties(pobbin::md PROPERTIES
  IMPORTED_LOCATION ${web_prefix}/lib/libmd.a
  INTERFACE_INCLUDE_DIRECTORIES ${web_prefix}/include)

# Debian's JSON target adds /usr/include, whose C headers are not emscripten's.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${web_prefix}/json/include)

# Exceptions are caught only when every part is built and linked with them.
add_compile_options(-fexceptions)
# Clang does not know GCC's -Wno-restrict among the shared warnings.
add_compile_options(-Wno-unknown-warning-option)
add_link_options(-fexceptions)

# Links the program as build/web/pobbin.js, .wasm and .data, and writes the page beside it.
function(pobbin_web_page target)
  set(out ${CMAKE_BINARY_DIR})
  # The commit --version names, as in the desktop build (cmake/packaging.cmake).
  add_custom_target(pobbin_commit
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUT=${CMAKE_BINARY_DIR}/generated/pobbin_commit.h
            -DCOMMIT= -P ${CMAKE_SOURCE_DIR}/cmake/pobbin_commit.cmake
    BYPRODUCTS ${CMAKE_BINARY_DIR}/generated/pobbin_commit.h
    VERBATIM)
  target_include_directories(pobbin_app PRIVATE ${CMAKE_BINARY_DIR}/generated)
  add_dependencies(pobbin_app pobbin_commit)
  # SDL built outside emscripten's ports needs the JS helpers the port would add.
  set(js_funcs ${CMAKE_BINARY_DIR}/web_library_funcs.json)
  file(WRITE ${js_funcs} "[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=1
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sINVOKE_RUN=0 -sEXIT_RUNTIME=0
    "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"IDBFS\",\"callMain\"]"
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${js_funcs}
    --pre-js ${CMAKE_SOURCE_DIR}/web/pre.js
    "SHELL:--preload-file ${POBBIN_WEB_ASSETS}@/assets")
  set_target_properties(${target} PROPERTIES SUFFIX ".js"
    LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/pre.js;${CMAKE_BINARY_DIR}/assets.stamp")
  # The page relinks when an asset changes.
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${POBBIN_WEB_ASSETS}/*)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/assets.stamp
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.stamp
    DEPENDS ${asset_files})
  add_custom_target(web_assets DEPENDS ${CMAKE_BINARY_DIR}/assets.stamp)
  add_dependencies(${target} web_assets)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html ${out}/index.html
    VERBATIM)
endfunction()
