# Fuzz targets (libFuzzer): every tools/fuzz/*_fuzz.cpp becomes a program of
# that name, and fuzz-seeds writes their starting corpora. Built only with
# -DWIVEL_FUZZ=ON and clang; scripts/fuzz runs them.
if(NOT WIVEL_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(STATUS "fuzz targets need clang; skipped")
  return()
endif()

set(WIVEL_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
# The libraries the targets read through carry the coverage the fuzzer steers
# by; every program linking them links the sanitizer runtimes too.
foreach(library wivel_platform wivel_archive wivel_game)
  if(TARGET ${library})
    target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link ${WIVEL_FUZZ_SANITIZERS})
    target_link_options(${library} INTERFACE ${WIVEL_FUZZ_SANITIZERS})
  endif()
endforeach()

# Traced comparisons feed the mutations the values an input is compared
# with. They serve the targets that read raw bytes or text (the platform's
# readers, the archive layer, the settings, the parsers), which keep them.
# The play code's frames walk whole pools (a thousand bullets a player, every
# block, every medal) and a slot file is built and read field by field:
# traced, those comparisons are most of what an input that plays costs, and
# the inputs that reach them (a patch list over a sound file image, a place
# file's text) have nowhere to put a compared value. There the edge counters
# stay and the comparisons go untraced.
file(GLOB WIVEL_FUZZ_PLAY_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/common/*.cpp ${CMAKE_SOURCE_DIR}/src/save/*.cpp ${CMAKE_SOURCE_DIR}/src/world/*.cpp
  ${CMAKE_SOURCE_DIR}/src/player/*.cpp ${CMAKE_SOURCE_DIR}/src/enemy/*.cpp ${CMAKE_SOURCE_DIR}/src/boss/*.cpp
  ${CMAKE_SOURCE_DIR}/src/stages/*.cpp ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
list(REMOVE_ITEM WIVEL_FUZZ_PLAY_SOURCES ${CMAKE_SOURCE_DIR}/src/save/settings.cpp
  ${CMAKE_SOURCE_DIR}/src/save/save_file.cpp)
set_source_files_properties(${WIVEL_FUZZ_PLAY_SOURCES} DIRECTORY ${CMAKE_SOURCE_DIR}
  PROPERTIES COMPILE_OPTIONS -fno-sanitize-coverage=trace-cmp)

# Code every input runs the same way, left uncounted (the list says why).
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/sound.cpp DIRECTORY ${CMAKE_SOURCE_DIR} APPEND
  PROPERTY COMPILE_OPTIONS -fsanitize-coverage-ignorelist=${CMAKE_CURRENT_LIST_DIR}/uncovered.txt)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/sound.cpp DIRECTORY ${CMAKE_SOURCE_DIR} APPEND
  PROPERTY OBJECT_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/uncovered.txt)

function(wivel_fuzz_libraries target)
  target_link_libraries(${target} PRIVATE wivel_platform)
  foreach(library wivel_archive wivel_game)
    if(TARGET ${library})
      target_link_libraries(${target} PRIVATE ${library})
    endif()
  endforeach()
endfunction()

file(GLOB WIVEL_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_fuzz.cpp)
foreach(source ${WIVEL_FUZZ_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer ${WIVEL_FUZZ_SANITIZERS} ${WIVEL_GAME_FLAGS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer ${WIVEL_FUZZ_SANITIZERS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  wivel_fuzz_libraries(${name})
endforeach()
# The headless tool's parsers, and the route pilot, compiled into their
# targets with the files they read through (the tool's library would bring
# the whole state dump along).
set(WIVEL_FUZZ_PARSER_input_script input_script.cpp text_file.cpp)
set(WIVEL_FUZZ_PARSER_place place.cpp text_file.cpp)
set(WIVEL_FUZZ_PARSER_route route.cpp entry.cpp input_script.cpp text_file.cpp)
set(WIVEL_FUZZ_PARSER_pilot route.cpp route_paths.cpp route_pilot.cpp route_timing.cpp entry.cpp input_script.cpp text_file.cpp)
foreach(parser input_script place route pilot)
  if(TARGET ${parser}_fuzz)
    foreach(file ${WIVEL_FUZZ_PARSER_${parser}})
      target_sources(${parser}_fuzz PRIVATE ${CMAKE_SOURCE_DIR}/tools/headless/${file})
    endforeach()
    target_include_directories(${parser}_fuzz PRIVATE ${CMAKE_SOURCE_DIR}/tools)
  endif()
endforeach()

add_executable(fuzz-seeds ${CMAKE_CURRENT_LIST_DIR}/seeds.cpp)
set_target_properties(fuzz-seeds PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_include_directories(fuzz-seeds PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_options(fuzz-seeds PRIVATE ${WIVEL_GAME_FLAGS})
wivel_fuzz_libraries(fuzz-seeds)
