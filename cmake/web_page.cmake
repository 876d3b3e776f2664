# The page a browser plays, in ${CMAKE_BINARY_DIR}/dist: index.html, chainworks.js and .wasm,
# the content package (chainworks.data: content/ and the DejaVu fonts, both made smaller below), the manifest, the
# icons rendered from the app icon's drawing, and the service worker that keeps it all offline.

set(CHAINWORKS_DIST "${CMAKE_BINARY_DIR}/dist")
set(web_page "${CMAKE_SOURCE_DIR}/src/hosts/web/page")
set(web_fonts /usr/share/fonts/truetype/dejavu)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS "${web_fonts}/${font}")
    message(FATAL_ERROR "${web_fonts}/${font} is missing: install fonts-dejavu-core")
  endif()
endforeach()

# What a phone downloads is made smaller than the desktop's content, with the same looks and
# sounds: the sounds as Ogg Vorbis (SDL_mixer's own decoder plays them; a tenth of the WAV
# size), the fonts cut down to the characters the game can write (scripts/web_fonts.py).
# These land in ${web_content_out} and replace their originals in the package.
set(web_content_out "${CMAKE_BINARY_DIR}/page-content")
find_program(CHAINWORKS_OGGENC oggenc REQUIRED)
# fontTools comes from Debian's package: the system's Python has it, a private one may not.
set(CHAINWORKS_FONT_PYTHON "" CACHE FILEPATH "A Python that has fontTools (for the web page's fonts)")
if(NOT CHAINWORKS_FONT_PYTHON)
  foreach(candidate /usr/bin/python3 python3)
    execute_process(COMMAND ${candidate} -c "import fontTools.subset" RESULT_VARIABLE no_fonttools
      OUTPUT_QUIET ERROR_QUIET)
    if(no_fonttools EQUAL 0)
      set(CHAINWORKS_FONT_PYTHON ${candidate} CACHE FILEPATH "" FORCE)
      break()
    endif()
  endforeach()
  if(NOT CHAINWORKS_FONT_PYTHON)
    message(FATAL_ERROR "No Python with fontTools for the web page's fonts: install fonttools (scripts/setup.sh web)")
  endif()
endif()

set(web_content_outputs)
file(GLOB web_sounds CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/Audio/*.wav)
foreach(sound ${web_sounds})
  get_filename_component(name "${sound}" NAME_WE)
  set(ogg "${web_content_out}/Audio/${name}.ogg")
  # Quality 5: the synthesised tones keep their clean attacks; a fixed serial number makes the
  # same file every time.
  add_custom_command(OUTPUT "${ogg}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${web_content_out}/Audio"
    COMMAND ${CHAINWORKS_OGGENC} -Q -q 5 --serial 1 -o "${ogg}" "${sound}"
    DEPENDS "${sound}" COMMENT "Encoding ${name} for the web page" VERBATIM)
  list(APPEND web_content_outputs "${ogg}")
endforeach()
set(web_sounds_json "${web_content_out}/Scenes/Sounds.json")
add_custom_command(OUTPUT "${web_sounds_json}"
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/content/Scenes/Sounds.json -DOUT=${web_sounds_json}
          -P ${CMAKE_SOURCE_DIR}/cmake/web_sounds_json.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/content/Scenes/Sounds.json ${CMAKE_SOURCE_DIR}/cmake/web_sounds_json.cmake VERBATIM)
list(APPEND web_content_outputs "${web_sounds_json}")
file(GLOB_RECURSE web_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*.json)
file(GLOB_RECURSE web_code_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  set(cut "${web_content_out}/Fonts/${font}")
  add_custom_command(OUTPUT "${cut}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${web_content_out}/Fonts"
    COMMAND ${CHAINWORKS_FONT_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/web_fonts.py subset "${web_fonts}/${font}" "${cut}"
            ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/src
    DEPENDS "${web_fonts}/${font}" ${CMAKE_SOURCE_DIR}/scripts/web_fonts.py ${web_texts} ${web_code_texts}
    COMMENT "Cutting ${font} down for the web page" VERBATIM)
  list(APPEND web_content_outputs "${cut}")
endforeach()
add_custom_target(chainworks_page_content DEPENDS ${web_content_outputs})

file(GLOB CHAINWORKS_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/hosts/web/*.cpp)
add_executable(chainworks_web ${CHAINWORKS_WEB_SOURCES})
target_link_libraries(chainworks_web PRIVATE chainworks_desktop_host chainworks_options)
set_target_properties(chainworks_web PROPERTIES OUTPUT_NAME chainworks SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${CHAINWORKS_DIST}")
file(GLOB_RECURSE web_content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set(web_link_options
  -sENVIRONMENT=web -sINITIAL_MEMORY=67108864 -lidbfs.js -sFORCE_FILESYSTEM=1
  "SHELL:--pre-js ${web_page}/page.js"
  "-sEXPORTED_FUNCTIONS=_main,_chainworks_frame,_chainworks_pause,_chainworks_quit,_chainworks_resize,_chainworks_locate,_chainworks_drawn,_chainworks_clipboard_answer"
  "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS")
# The same game with its functions' names kept, for bench/web/page_sizes.py (built on request:
# cmake --build --preset web --target chainworks_web_names).
add_executable(chainworks_web_names EXCLUDE_FROM_ALL ${CHAINWORKS_WEB_SOURCES})
target_link_libraries(chainworks_web_names PRIVATE chainworks_desktop_host chainworks_options)
set_target_properties(chainworks_web_names PROPERTIES OUTPUT_NAME chainworks SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/names")
target_link_options(chainworks_web_names PRIVATE ${web_link_options} --profiling-funcs)
target_link_options(chainworks_web PRIVATE ${web_link_options}
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${web_content_out}@/content"
  "SHELL:--exclude-file *.lock"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/content/Audio/*.wav"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/content/Scenes/Sounds.json")
add_dependencies(chainworks_web chainworks_page_content)
set_property(TARGET chainworks_web APPEND PROPERTY LINK_DEPENDS "${web_page}/page.js" ${web_content}
  ${web_content_outputs})

find_program(CHAINWORKS_RSVG rsvg-convert REQUIRED)
set(icon_svg "${CMAKE_SOURCE_DIR}/content/Art/app_icon.svg")
set(page_outputs)
foreach(size 180 192 512)
  set(icon "${CHAINWORKS_DIST}/icons/icon-${size}.png")
  add_custom_command(OUTPUT "${icon}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CHAINWORKS_DIST}/icons"
    COMMAND ${CHAINWORKS_RSVG} -w ${size} -h ${size} -o "${icon}" "${icon_svg}"
    DEPENDS "${icon_svg}" COMMENT "Rendering the ${size} px icon")
  list(APPEND page_outputs "${icon}")
endforeach()
foreach(name index.html manifest.webmanifest)
  add_custom_command(OUTPUT "${CHAINWORKS_DIST}/${name}"
    COMMAND ${CMAKE_COMMAND} -E copy "${web_page}/${name}" "${CHAINWORKS_DIST}/${name}"
    DEPENDS "${web_page}/${name}")
  list(APPEND page_outputs "${CHAINWORKS_DIST}/${name}")
endforeach()
add_custom_command(OUTPUT "${CHAINWORKS_DIST}/icons/icon.svg"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CHAINWORKS_DIST}/icons"
  COMMAND ${CMAKE_COMMAND} -E copy "${icon_svg}" "${CHAINWORKS_DIST}/icons/icon.svg"
  DEPENDS "${icon_svg}")
list(APPEND page_outputs "${CHAINWORKS_DIST}/icons/icon.svg")

# The service worker lists what is there once everything else is.
add_custom_target(chainworks_page ALL
  COMMAND ${CMAKE_COMMAND} -DDIST=${CHAINWORKS_DIST} -DTEMPLATE=${web_page}/sw.js.in
          -P ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake
  DEPENDS ${page_outputs} chainworks_web "${web_page}/sw.js.in"
  COMMENT "Writing the service worker's list of files"
  VERBATIM)
