# Compiles one-line probes as the game target would (cmake -P; see
# CMakeLists.txt here) and fails when a forbidden header compiles, when it
# stops for another reason than the fence, or when a game header does not.
string(REPLACE "|" ";" INCLUDES "${INCLUDES}")
string(REPLACE "|" ";" DEFINES "${DEFINES}")
set(flags -std=c++20 -fsyntax-only)
# A cross build's compiler finds the target's headers only in its sysroot.
if(SYSROOT)
  list(APPEND flags "--sysroot=${SYSROOT}")
endif()
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags "-I${dir}")
endforeach()
foreach(def IN LISTS DEFINES)
  list(APPEND flags "-D${def}")
endforeach()

set(failures "")
function(probe header)
  set(source "${WORK}/probe.cpp")
  file(WRITE "${source}" "#include ${header}\n")
  execute_process(COMMAND "${CXX}" ${flags} "${source}"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  set(failures "${failures}" PARENT_SCOPE)
  if(ARGV1 STREQUAL "compiles")
    if(NOT status EQUAL 0)
      set(failures "${failures}\n${header} should compile for the game:\n${errors}" PARENT_SCOPE)
    endif()
  elseif(status EQUAL 0)
    set(failures "${failures}\n${header} compiles for the game; it must not" PARENT_SCOPE)
  elseif(NOT errors MATCHES "the game sees")
    set(failures "${failures}\n${header} fails, but not at the fence:\n${errors}" PARENT_SCOPE)
  endif()
endfunction()

probe("\"game/core/VantorAct.h\"" compiles)
foreach(header
    "<sqlite3.h>" "<SDL.h>" "<SDL2/SDL.h>" "<SDL2/SDL_image.h>"
    "<SDL2/SDL_ttf.h>" "<jni.h>"
    "\"platform/backend/sdl/SdlApp.h\"" "\"platform/backend/sdl/FramePacer.h\""
    "\"platform/backend/headless/HeadlessBackend.h\""
    "\"platform/backend/headless/VirtualClock.h\"" "\"platform/host/jni/JniHostChannel.h\"")
  probe("${header}")
endforeach()

if(failures)
  message(FATAL_ERROR "The game target can see past its fence:${failures}")
endif()
message(STATUS "The game target sees no SQLite, SDL, JNI or backend header")
