# The game in its window, with no display: SDL's dummy video driver, its software renderer and
# its dummy sound card.
#  1. a scripted session from an empty data folder (splash, the first factory and its next level,
#     partly by keyboard, the research window, settings muted by M, Russian, quit) checks its
#     frames and exits 0; the save tool accepts
#     the save it leaves;
#  2. with no display at all the game says so in one line, exits 2 and writes nothing;
#  3. cipher settings that cannot key the saves stop the window's start in one line naming the
#     file (exit 1), before anything is drawn or saved, as they stop the start without a window.
# Called by ctest with GAME, TOOLS, CONTENT, SCRIPT, SUPPRESSIONS and WORK (a scratch folder).

foreach(name GAME TOOLS CONTENT SCRIPT WORK)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "${name} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CHAINWORKS_CONTENT_DIR=${CONTENT}" SDL_VIDEODRIVER=dummy
          SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "LSAN_OPTIONS=suppressions=${SUPPRESSIONS}"
          "${GAME}" --window 600x960 --data-dir "${WORK}/data" --script "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 240)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the scripted session ended with ${result}\n${output}\n${errors}")
endif()
foreach(shot 1_map 2_resource_window 3_bought 4_research 5_settings 6_russian)
  if(NOT EXISTS "${WORK}/${shot}.png")
    message(FATAL_ERROR "the session wrote no ${shot}.png\n${output}")
  endif()
endforeach()
if(NOT EXISTS "${WORK}/data/SavedGame.quel")
  message(FATAL_ERROR "the session left no save\n${output}\n${errors}")
endif()
# Scripted runs and screenshots are no person playing: they make no reminders.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CHAINWORKS_CONTENT_DIR=${CONTENT}" SDL_VIDEODRIVER=dummy
          SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "LSAN_OPTIONS=suppressions=${SUPPRESSIONS}"
          "${GAME}" --data-dir "${WORK}/data" --screenshot "${WORK}/shot.png" --frames 2
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
if(NOT result EQUAL 0 OR NOT EXISTS "${WORK}/shot.png")
  message(FATAL_ERROR "the screenshot run ended with ${result}\n${output}\n${errors}")
endif()
if(EXISTS "${WORK}/data/reminders.json")
  message(FATAL_ERROR "a scripted or screenshot run scheduled reminders")
endif()
execute_process(
  COMMAND "${TOOLS}" save --data-dir "${WORK}/data" check
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the save tool refused the session's save (${result})\n${output}\n${errors}")
endif()

# The scripted clock drives the clock rule: a new game's first daily-bonus claim is 20 minutes
# away; past the splash the player sets the device clock back 10 hours while the game runs, and the saved claim
# is still 20 minutes (less the seconds played) from the save's moment, not 10 h 20 min.
file(WRITE "${WORK}/clock_back.txt" "wait 8\nclock -36000\nwait 1\nquit\n")
file(MAKE_DIRECTORY "${WORK}/clock-data")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CHAINWORKS_CONTENT_DIR=${CONTENT}" SDL_VIDEODRIVER=dummy
          SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "LSAN_OPTIONS=suppressions=${SUPPRESSIONS}"
          "${GAME}" --window 600x960 --data-dir "${WORK}/clock-data" --clock 2026-03-10T17:00:00Z
          --script "${WORK}/clock_back.txt"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the clock-back session ended with ${result}\n${output}\n${errors}")
endif()
execute_process(
  COMMAND "${TOOLS}" save --data-dir "${WORK}/clock-data" decode
  RESULT_VARIABLE result OUTPUT_VARIABLE json ERROR_VARIABLE errors TIMEOUT 60)
string(REGEX MATCH "\"DateSaved\":([0-9]+)" ignored "${json}")
set(saved "${CMAKE_MATCH_1}")
string(REGEX MATCH "\"DateNextRecive\":([0-9]+)" ignored "${json}")
set(nextClaim "${CMAKE_MATCH_1}")
if(NOT result EQUAL 0 OR saved STREQUAL "" OR nextClaim STREQUAL "")
  message(FATAL_ERROR "the clock-back session's save could not be read (${result})\n${json}\n${errors}")
endif()
# File time counts 10,000,000 a second.
math(EXPR left "(${nextClaim} - ${saved}) / 10000000")
if(left GREATER 1200 OR left LESS 1100)
  message(FATAL_ERROR "after the clock was set back 10 h the first claim is ${left} s away, not about 1200 s")
endif()

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          "CHAINWORKS_CONTENT_DIR=${CONTENT}" "LSAN_OPTIONS=suppressions=${SUPPRESSIONS}"
          "${GAME}" --data-dir "${WORK}/no-display"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 2)
  message(FATAL_ERROR "with no display the game gave ${result}, not 2\n${output}\n${errors}")
endif()
if(NOT errors MATCHES "no display; use --headless or set SDL_VIDEODRIVER")
  message(FATAL_ERROR "with no display the game did not say so\n${errors}")
endif()
if(EXISTS "${WORK}/no-display")
  message(FATAL_ERROR "a start with no display wrote into its data folder")
endif()

file(WRITE "${WORK}/bad_cipher.json" "{\"KeyLength\": 4294967424}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CHAINWORKS_CONTENT_DIR=${CONTENT}" SDL_VIDEODRIVER=dummy
          SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "LSAN_OPTIONS=suppressions=${SUPPRESSIONS}"
          "CHAINWORKS_CIPHER_CONFIG=${WORK}/bad_cipher.json"
          "${GAME}" --data-dir "${WORK}/bad-cipher" --screenshot "${WORK}/bad_cipher.png" --frames 2
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 1 OR NOT errors MATCHES "bad_cipher.json" OR EXISTS "${WORK}/bad_cipher.png"
   OR EXISTS "${WORK}/bad-cipher/SavedGame.quel")
  message(FATAL_ERROR "a window started on unusable cipher settings gave ${result}\n${output}\n${errors}")
endif()

file(REMOVE_RECURSE "${WORK}")
