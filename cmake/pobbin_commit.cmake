# Writes the header that names the commit the program is built from (for --version): the
# short hash, with "-dirty" when tracked files differ from it, or COMMIT when it is given
# (a build from a tarball has no git). Rewrites the header only when the text changes, so
# an unchanged commit rebuilds nothing.
# Run as: cmake -DSOURCE_DIR=... -DOUT=... [-DCOMMIT=...] -P pobbin_commit.cmake
if(NOT COMMIT)
  set(COMMIT unknown)
  find_program(GIT git)
  if(GIT)
    # safe.directory: CI builds a clone as root that another user may own.
    execute_process(COMMAND ${GIT} -c safe.directory=* -C ${SOURCE_DIR} rev-parse --short=12 HEAD
                    OUTPUT_VARIABLE hash OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc ERROR_QUIET)
    if(rc EQUAL 0 AND hash)
      set(COMMIT ${hash})
      execute_process(COMMAND ${GIT} -c safe.directory=* -C ${SOURCE_DIR} --no-optional-locks
                              status --porcelain --untracked-files=no
                      OUTPUT_VARIABLE changes ERROR_QUIET)
      if(changes)
        string(APPEND COMMIT "-dirty")
      endif()
    endif()
  endif()
endif()
set(text "#pragma once\n#define POBBIN_COMMIT \"${COMMIT}\"\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
