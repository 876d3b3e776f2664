# The command lines of both programs: what a person types wrongly gets one clear line and a
# failing status, --version and help answer with status 0.
# Called by ctest with GAME, TOOLS and WORK (a scratch folder).

foreach(name GAME TOOLS WORK)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "${name} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# expect(STATUS PATTERN program args...): the run ends with STATUS ("nonzero" for any failure)
# and its output matches PATTERN.
function(expect status pattern)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(text "${out}${err}")
  if(status STREQUAL "nonzero")
    if(result EQUAL 0)
      message(SEND_ERROR "'${ARGN}' should have failed\n${text}")
    endif()
  elseif(NOT result EQUAL ${status})
    message(SEND_ERROR "'${ARGN}' ended with ${result}, not ${status}\n${text}")
  endif()
  if(NOT text MATCHES "${pattern}")
    message(SEND_ERROR "'${ARGN}' did not say '${pattern}'\n${text}")
  endif()
endfunction()

expect(0 "Chainworks [0-9]" "${GAME}" --version)
expect(0 "chainworks-tools [0-9]" "${TOOLS}" --version)
# The program a player runs loads no window library: --headless and --version start without
# them; a window is the program it becomes.
find_program(LDD ldd)
if(LDD)
  execute_process(COMMAND "${LDD}" "${GAME}" OUTPUT_VARIABLE libraries ERROR_VARIABLE ignored)
  if(libraries MATCHES "libSDL2")
    message(SEND_ERROR "chainworks links a window library:\n${libraries}")
  endif()
endif()
expect(0 "simulate" "${TOOLS}" help)
expect(0 "0 \\(the default\\) plays until stopped" "${GAME}" --help)

foreach(value nan inf -inf)
  expect(nonzero "--autosave: must be a number from 0 to 1000000000, not ${value}"
         "${GAME}" --headless --data-dir "${WORK}/data" --autosave ${value})
  expect(nonzero "--play-seconds: must be a number from 0 to 1000000000, not ${value}"
         "${GAME}" --headless --data-dir "${WORK}/data" --play-seconds ${value})
  expect(nonzero "--hours: must be a number" "${TOOLS}" simulate --hours ${value})
  expect(nonzero "--frame: must be a number from 0.001 to 1, not ${value}" "${TOOLS}" simulate --hours 1 --frame ${value})
endforeach()
expect(nonzero "--frame: must be a number from 0.001 to 1, not 1e-300" "${TOOLS}" simulate --hours 1 --frame 1e-300)
expect(nonzero "--seed: must be a whole number from 0" "${TOOLS}" simulate --hours 1 --seed -1)
# Without a terminal a run says nothing until its summary, or a line per simulated hour with
# --verbose.
execute_process(COMMAND "${TOOLS}" simulate --hours 0.2 --frame 1 RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 120)
if(NOT result EQUAL 0 OR NOT out MATCHES "Simulated 0.20h of play" OR NOT err STREQUAL "")
  message(SEND_ERROR "simulate without a terminal: status ${result}, stderr '${err}'\n${out}")
endif()
execute_process(COMMAND "${TOOLS}" simulate --hours 1.5 --frame 1 --verbose RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 120)
if(NOT result EQUAL 0 OR NOT err MATCHES "^1.00h of 1.50h, [0-9]+ factor[a-z]+ open, [0-9]+ simulated s per s\n1.50h of 1.50h")
  message(SEND_ERROR "simulate --verbose without a terminal: status ${result}, stderr '${err}'")
endif()
if(EXISTS /dev/full)
  expect(1 "simulate: cannot write /dev/full" "${TOOLS}" simulate --hours 0.01 --csv /dev/full)
endif()
expect(1 "simulate: cannot write ${WORK}" "${TOOLS}" simulate --hours 0.01 --csv "${WORK}")
expect(1 "save: ${WORK}: it is a folder, not a file" "${TOOLS}" save decode "${WORK}")
expect(1 "save: /dev/zero: it is a device" "${TOOLS}" save decode /dev/zero)

# Past the file-size limit a write fails like one on a full disk: the game and the tools say
# so and end with status 1, instead of being killed by SIGXFSZ (status 153) in mid-write.
find_program(SHELL_PROGRAM sh)
if(SHELL_PROGRAM)
  expect(1 "NOT saved: the save could not be written: no space left \\(the file-size limit"
         "${SHELL_PROGRAM}" -c "ulimit -f 2 && exec \"$0\" --headless --data-dir \"$1\" --quit-after-frames 200"
         "${GAME}" "${WORK}/limited")
  file(WRITE "${WORK}/limited.json" "{\"SystemData\":{\"Guid\":\"x\"},\"Currency\":{\"Gems\":1}}")
  expect(1 "no space left \\(the file-size limit"
         "${SHELL_PROGRAM}" -c "ulimit -f 0 && exec \"$0\" save encode \"$1\" -o \"$2\""
         "${TOOLS}" "${WORK}/limited.json" "${WORK}/limited.quel")
endif()

# `save encode -o <data folder>/SavedGame.quel` writes the game's save as the game does: it
# refuses while a game holds the folder, and otherwise keeps the previous save as the backup.
find_program(FLOCK_PROGRAM flock)
file(WRITE "${WORK}/record.json" "{\"SystemData\":{\"Guid\":\"x\"},\"Currency\":{\"Gems\":1}}")
expect(0 "wrote" "${TOOLS}" save --data-dir "${WORK}/encode" encode "${WORK}/record.json")
expect(0 "wrote ${WORK}/encode/SavedGame.quel" "${TOOLS}" save encode "${WORK}/record.json" -o "${WORK}/encode/SavedGame.quel")
if(NOT EXISTS "${WORK}/encode/SavedGame.quel.bak")
  message(SEND_ERROR "save encode -o over the game's save kept no backup")
endif()
if(FLOCK_PROGRAM)
  file(SHA256 "${WORK}/encode/SavedGame.quel" before)
  expect(1 "quit it first" "${FLOCK_PROGRAM}" "${WORK}/encode/chainworks.lock"
         "${TOOLS}" save encode "${WORK}/record.json" -o "${WORK}/encode/SavedGame.quel")
  file(SHA256 "${WORK}/encode/SavedGame.quel" after)
  if(NOT before STREQUAL after)
    message(SEND_ERROR "save encode -o wrote the game's save while a game held the folder")
  endif()
endif()
