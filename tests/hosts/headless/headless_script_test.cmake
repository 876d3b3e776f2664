# The game without a window replays a script on the script's own clock:
#  1. from an empty data folder, past the splash, the first factory's window is opened by a tap,
#     its wood sold and the factory bought through the window's buttons (a run without the taps
#     leaves it at level 0); the run exits 0 and its save holds the factory and was written at
#     the script's time, not the machine's;
#  2. a failed expectation is named by its line and gives exit status 3;
#  3. a script that looks at drawn frames is refused before the data folder is touched (exit 2),
#     naming the line.
# Called by ctest with GAME, TOOLS, CONTENT and WORK (a scratch folder).

foreach(name GAME TOOLS CONTENT WORK)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "${name} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

file(WRITE "${WORK}/upgrade.txt" [=[
wait 9.5
tap @Plot01/Building
wait 1
expect-active @ResourceWindow
wait 11
tap @ResourceWindow/SellButton
wait 1
tap @ResourceWindow/UpgradeButton
wait 1
quit
]=])
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CHAINWORKS_CONTENT_DIR=${CONTENT}"
          "${GAME}" --headless --data-dir "${WORK}/data" --clock 2026-03-10T17:00:00Z --script "${WORK}/upgrade.txt"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the scripted headless session ended with ${result}\n${output}\n${errors}")
endif()
execute_process(
  COMMAND "${TOOLS}" save --data-dir "${WORK}/data" decode
  RESULT_VARIABLE result OUTPUT_VARIABLE json ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the session's save could not be read (${result})\n${errors}")
endif()
string(REGEX MATCH "\"FactoryCollection\":\\[{\"Id\":[0-9]+,\"Level\":([0-9]+)" ignored "${json}")
if(NOT CMAKE_MATCH_1 EQUAL 1)
  message(FATAL_ERROR "the first factory is at level '${CMAKE_MATCH_1}' after the scripted purchase, not 1\n${json}")
endif()
# 2026-03-10T17:00:00Z in file time (100 ns since 1601), and the script's 22.5 s (and the few
# frames its taps take) after it: a run on the machine's clock would save today's date.
string(REGEX MATCH "\"DateSaved\":([0-9]+)" ignored "${json}")
math(EXPR played "(${CMAKE_MATCH_1} - 134176356000000000) / 10000000")
if(played LESS 22 OR played GREATER 23)
  message(FATAL_ERROR "the save was written ${played} s after the script's clock started, not 22.5 s")
endif()

file(WRITE "${WORK}/wrong.txt" "wait 9.5\nexpect-active @NoSuchWindow\nquit\n")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CHAINWORKS_CONTENT_DIR=${CONTENT}"
          "${GAME}" --headless --data-dir "${WORK}/wrong-data" --script "${WORK}/wrong.txt"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
if(NOT result EQUAL 3 OR NOT errors MATCHES "script line 2: \"NoSuchWindow\" is not shown")
  message(FATAL_ERROR "a failed expectation gave ${result}\n${output}\n${errors}")
endif()

file(WRITE "${WORK}/picture.txt" "wait 1\n\nscreenshot shot.png\nquit\n")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CHAINWORKS_CONTENT_DIR=${CONTENT}"
          "${GAME}" --headless --data-dir "${WORK}/picture-data" --script "${WORK}/picture.txt"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 2 OR NOT errors MATCHES "line 3 looks at the drawn frame")
  message(FATAL_ERROR "a script with a screenshot gave ${result} headless\n${output}\n${errors}")
endif()
if(EXISTS "${WORK}/picture-data")
  message(FATAL_ERROR "a refused script touched the data folder")
endif()

file(REMOVE_RECURSE "${WORK}")
