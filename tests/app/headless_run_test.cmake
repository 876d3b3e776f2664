# The game binary itself, run the way a player starts it:
#  1. a short headless run with the autoplayer exits 0 and leaves a save that the save tool
#     accepts;
#  2. the same start with a calendar that has a gap stops at once with exit 1, names the file
#     at fault and writes no save.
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

file(REMOVE_RECURSE "${WORK}")
