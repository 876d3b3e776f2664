# The game binary itself, run the way a player starts it:
#  1. a short headless run with the autoplayer exits 0 and leaves a save that the save tool
#     accepts;
#  2. the same start with a calendar that has a gap stops at once with exit 1, names the file
#     at fault and writes no save;
#  3. a map naming a sprite the art set lacks stops the same way, naming the file and field;
#  4. `--autoplay=ui` plays the whole scene through its screens and saves on quit;
#  5. `--quit-after-frames 1` (how the start-up is timed) quits after the splash's first
#     frame: exit 0 and no save, as there is no game yet.
# Called by ctest with GAME, TOOLS, CONTENT (the shipped content) and WORK (a scratch folder).

foreach(name GAME TOOLS CONTENT WORK)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "${name} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CHAINWORKS_CONTENT_DIR=${CONTENT}"
          "${GAME}" --headless --autoplay --data-dir "${WORK}/data" --play-seconds 2
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the headless game ended with ${result}\n${output}\n${errors}")
endif()
if(NOT output MATCHES "Saved\\.")
  message(FATAL_ERROR "the headless game did not report its save on quit\n${output}")
endif()
if(NOT EXISTS "${WORK}/data/SavedGame.quel")
  message(FATAL_ERROR "the headless game left no save in ${WORK}/data\n${output}\n${errors}")
endif()

execute_process(
  COMMAND "${TOOLS}" save --data-dir "${WORK}/data" check
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the save tool refused the game's save (${result})\n${output}\n${errors}")
endif()

# The shipped content with day 2 of the calendar taken out.
file(COPY "${CONTENT}/" DESTINATION "${WORK}/content")
file(GLOB day2 "${WORK}/content/DailyBonus/*02.json")
if(NOT day2)
  message(FATAL_ERROR "no day-2 file to take out under ${WORK}/content/DailyBonus")
endif()
file(REMOVE ${day2})
file(MAKE_DIRECTORY "${WORK}/bad-data")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CHAINWORKS_CONTENT_DIR=${WORK}/content"
          "${GAME}" --headless --autoplay --data-dir "${WORK}/bad-data" --play-seconds 2
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "a calendar with a gap gave ${result}, not 1\n${output}\n${errors}")
endif()
if(NOT errors MATCHES "DailyBonus/[^ ]*03\\.json")
  message(FATAL_ERROR "the error does not name the file after the gap\n${errors}")
endif()
if(EXISTS "${WORK}/bad-data/SavedGame.quel")
  message(FATAL_ERROR "a start stopped by bad content wrote a save")
endif()

# The same start with a map that names a sprite the art set lacks: the scene's content is
# checked before the game scene is built, so it stops with one line naming the file and field.
file(REMOVE_RECURSE "${WORK}/content")
file(COPY "${CONTENT}/" DESTINATION "${WORK}/content")
file(READ "${WORK}/content/Scenes/Map.json" map)
string(REPLACE "\"building_coal\"" "\"building_castle\"" map "${map}")
file(WRITE "${WORK}/content/Scenes/Map.json" "${map}")
file(REMOVE_RECURSE "${WORK}/bad-map")
file(MAKE_DIRECTORY "${WORK}/bad-map")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CHAINWORKS_CONTENT_DIR=${WORK}/content"
          "${GAME}" --headless --autoplay --data-dir "${WORK}/bad-map" --play-seconds 4
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "a map with an unknown sprite gave ${result}, not 1\n${output}\n${errors}")
endif()
if(NOT errors MATCHES "Scenes/Map.json, field Buildings\\[3\\]\\.Sprite")
  message(FATAL_ERROR "the error does not name the map's field\n${errors}")
endif()
if(EXISTS "${WORK}/bad-map/SavedGame.quel")
  message(FATAL_ERROR "a start stopped by a bad map wrote a save")
endif()

# A number past a double's range in a scene file read by a screen's builder: the start stops
# with one line naming the file and the field, and the save from the first run is untouched.
file(REMOVE_RECURSE "${WORK}/content" "${WORK}/bad-number")
file(COPY "${CONTENT}/" DESTINATION "${WORK}/content")
file(READ "${WORK}/content/Scenes/RewardWindows.json" windows)
string(REGEX REPLACE "\"OfflineEarningsTriplePrice\": *[0-9]+" "\"OfflineEarningsTriplePrice\": 1e999" windows "${windows}")
file(WRITE "${WORK}/content/Scenes/RewardWindows.json" "${windows}")
file(COPY "${WORK}/data/" DESTINATION "${WORK}/bad-number")
file(SHA256 "${WORK}/bad-number/SavedGame.quel" saveBefore)
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CHAINWORKS_CONTENT_DIR=${WORK}/content"
          "${GAME}" --headless --autoplay --data-dir "${WORK}/bad-number" --play-seconds 4
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "a number past a double's range gave ${result}, not 1\n${output}\n${errors}")
endif()
if(NOT errors MATCHES "Scenes/RewardWindows.json, field OfflineEarningsTriplePrice: not JSON \\(number overflow")
  message(FATAL_ERROR "the error does not name the file and field\n${errors}")
endif()
file(SHA256 "${WORK}/bad-number/SavedGame.quel" saveAfter)
if(NOT saveBefore STREQUAL saveAfter)
  message(FATAL_ERROR "a start stopped by a number past a double's range rewrote the save")
endif()

# A translation table cut short stops the start the same way, naming the table, before any
# save (the game would otherwise play showing raw keys).
file(REMOVE_RECURSE "${WORK}/content" "${WORK}/bad-table")
file(COPY "${CONTENT}/" DESTINATION "${WORK}/content")
file(READ "${WORK}/content/Localization/English.json" table)
string(LENGTH "${table}" tableLength)
math(EXPR half "${tableLength} / 2")
string(SUBSTRING "${table}" 0 ${half} table)
file(WRITE "${WORK}/content/Localization/English.json" "${table}")
file(MAKE_DIRECTORY "${WORK}/bad-table")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CHAINWORKS_CONTENT_DIR=${WORK}/content"
          "${GAME}" --headless --autoplay --data-dir "${WORK}/bad-table" --play-seconds 4
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "a translation table cut short gave ${result}, not 1\n${output}\n${errors}")
endif()
if(NOT errors MATCHES "Localization/English.json, field Data\\[[0-9]+\\][^:]*: not JSON \\(")
  message(FATAL_ERROR "the error does not name the translation table and where it ends\n${errors}")
endif()
if(EXISTS "${WORK}/bad-table/SavedGame.quel")
  message(FATAL_ERROR "a start stopped by a broken translation table wrote a save")
endif()

# The autoplayer through the screens: the whole scene, splash included, played by presses.
file(MAKE_DIRECTORY "${WORK}/ui-data")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CHAINWORKS_CONTENT_DIR=${CONTENT}"
          "${GAME}" --headless --autoplay=ui --data-dir "${WORK}/ui-data" --play-seconds 4
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 0 OR NOT output MATCHES "through the screens" OR NOT output MATCHES "Saved\\.")
  message(FATAL_ERROR "the headless game through the screens ended with ${result}\n${output}\n${errors}")
endif()

# One frame and out: the splash's first frame runs, and the quit saves nothing.
file(MAKE_DIRECTORY "${WORK}/one-frame")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CHAINWORKS_CONTENT_DIR=${CONTENT}"
          "${GAME}" --headless --data-dir "${WORK}/one-frame" --quit-after-frames 1
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 0 OR EXISTS "${WORK}/one-frame/SavedGame.quel")
  message(FATAL_ERROR "one headless frame ended with ${result} (or left a save)\n${output}\n${errors}")
endif()

file(REMOVE_RECURSE "${WORK}")
