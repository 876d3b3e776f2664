# The page a browser plays, in ${CMAKE_BINARY_DIR}/dist: index.html, chainworks.js and .wasm,
# the content package (chainworks.data: content/ and the DejaVu fonts), the manifest, the
# icons rendered from the app icon's drawing, and the service worker that keeps it all offline.

set(CHAINWORKS_DIST "${CMAKE_BINARY_DIR}/dist")
set(web_page "${CMAKE_SOURCE_DIR}/src/hosts/web/page")
set(web_fonts /usr/share/fonts/truetype/dejavu)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS "${web_fonts}/${font}")
    message(FATAL_ERROR "${web_fonts}/${font} is missing: install fonts-dejavu-core")
  endif()
endforeach()

file(GLOB CHAINWORKS_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/hosts/web/*.cpp)
add_executable(chainworks_web ${CHAINWORKS_WEB_SOURCES})
target_link_libraries(chainworks_web PRIVATE chainworks_desktop_host chainworks_options)
set_target_properties(chainworks_web PROPERTIES OUTPUT_NAME chainworks SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${CHAINWORKS_DIST}")
file(GLOB_RECURSE web_content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
target_link_options(chainworks_web PRIVATE
  -sENVIRONMENT=web -sINITIAL_MEMORY=67108864 -lidbfs.js -sFORCE_FILESYSTEM=1
  "SHELL:--pre-js ${web_page}/page.js"
  "-sEXPORTED_FUNCTIONS=_main,_chainworks_frame,_chainworks_pause,_chainworks_quit,_chainworks_resize,_chainworks_locate,_chainworks_drawn"
  "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${web_fonts}/DejaVuSans.ttf@/content/Fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${web_fonts}/DejaVuSans-Bold.ttf@/content/Fonts/DejaVuSans-Bold.ttf"
  "SHELL:--exclude-file *.lock")
set_property(TARGET chainworks_web APPEND PROPERTY LINK_DEPENDS "${web_page}/page.js" ${web_content})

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
