# chainworks_module(<folder> DEPS <targets...>)
# Builds src/<folder>/*.cpp into the static library chainworks_<folder>.
# A folder whose sources are all headers still gets a library, so callers can link it.
function(chainworks_module folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  set(anchor ${CMAKE_BINARY_DIR}/module_anchors/${folder}.cpp)
  if(NOT EXISTS ${anchor})
    file(WRITE ${anchor} "// Keeps the library non-empty while its folder has only headers.\n")
  endif()
  add_library(chainworks_${folder} STATIC ${sources} ${anchor})
  target_include_directories(chainworks_${folder} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(chainworks_${folder} PUBLIC ${ARG_DEPS} chainworks_options)
endfunction()
