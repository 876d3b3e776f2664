# The web build (Emscripten): the libraries the game links, as the native build finds them, but
# from the wasm cache that scripts/setup_web.sh fills ($CHAINWORKS_WEB_CACHE, else
# ~/.cache/chainworks/web), and the options every wasm target is built with.

if(DEFINED ENV{CHAINWORKS_WEB_CACHE} AND NOT "$ENV{CHAINWORKS_WEB_CACHE}" STREQUAL "")
  set(CHAINWORKS_WEB_CACHE "$ENV{CHAINWORKS_WEB_CACHE}" CACHE PATH "The wasm libraries' cache folder")
else()
  set(CHAINWORKS_WEB_CACHE "$ENV{HOME}/.cache/chainworks/web" CACHE PATH "The wasm libraries' cache folder")
endif()
# The libraries of the recipes in scripts/web_libraries.sh, in the folder named by its hash (as
# setup_web.sh names it): changed recipes are another folder, so they are built before use.
set(web_recipes "${CMAKE_SOURCE_DIR}/scripts/web_libraries.sh")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${web_recipes}")
file(SHA256 "${web_recipes}" web_recipes_hash)
string(SUBSTRING "${web_recipes_hash}" 0 12 web_recipes_hash)
set(web_prefix "${CHAINWORKS_WEB_CACHE}/libs-${web_recipes_hash}/prefix")
# For bench/web/page_sizes.py, which tells the libraries' code apart.
set(CHAINWORKS_WEB_PREFIX "${web_prefix}" CACHE INTERNAL "The installed wasm libraries")
foreach(built libcrypto libSDL2 libSDL2_image libSDL2_mixer libSDL2_ttf libfreetype)
  if(NOT EXISTS "${web_prefix}/lib/${built}.a")
    message(FATAL_ERROR "The wasm libraries of these recipes are not in ${web_prefix}: run scripts/setup_web.sh first")
  endif()
endforeach()
if(NOT EXISTS "${CHAINWORKS_WEB_CACHE}/emscripten.config")
  message(FATAL_ERROR "${CHAINWORKS_WEB_CACHE} has no emscripten configuration: run scripts/setup_web.sh first")
endif()

# Emscripten's own system libraries with wasm exceptions live in the same cache (Debian's own
# cache is frozen and lacks them).
set(web_config "${CHAINWORKS_WEB_CACHE}/emscripten.config")
add_compile_options("SHELL:--em-config ${web_config}")
add_link_options("SHELL:--em-config ${web_config}")
# Native exceptions of wasm: three times the speed of the JavaScript ones in the simulator.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

list(APPEND CMAKE_FIND_ROOT_PATH "${web_prefix}")
list(APPEND CMAKE_PREFIX_PATH "${web_prefix}")

# Programs and tests run under node; it reads and writes the real files (NODERAWFS).
find_program(CHAINWORKS_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CHAINWORKS_NODE};--no-experimental-fetch")
set(CHAINWORKS_NODE_LINK_OPTIONS -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)

# Header-only libraries: Debian's headers, seen through links in the cache (the rest of
# /usr/include is glibc's and must not be seen).
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_prefix}/include")
add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_prefix}/include"
  INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_prefix}/include")
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(OpenSSL::Crypto STATIC IMPORTED)
set_target_properties(OpenSSL::Crypto PROPERTIES IMPORTED_LOCATION "${web_prefix}/lib/libcrypto.a"
  INTERFACE_INCLUDE_DIRECTORIES "${web_prefix}/include")

# SDL2_image reads PNG with its own stb reader; its package file asks for libpng anyway.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(Freetype REQUIRED)
# Emscripten's own sysroot has a stand-in SDL2 package that downloads SDL: ours, by path.
foreach(name SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  set(${name}_DIR "${web_prefix}/lib/cmake/${name}" CACHE PATH "" FORCE)
endforeach()
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
foreach(name SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${name}::${name} AND TARGET ${name}::${name}-static)
    add_library(${name}::${name} ALIAS ${name}::${name}-static)
  endif()
endforeach()
