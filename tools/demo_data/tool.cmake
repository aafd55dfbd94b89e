# demo-data: the placeholder data set.
#
#   ${CMAKE_BINARY_DIR}/game-manifest.json
#                                   what the game loads, its rooms' headers,
#                                   doors and placements,
#                                   written by wivel-headless --manifest; the
#                                   generator draws the data set from it
#   ${CMAKE_BINARY_DIR}/data-plain  the generated plain asset folders (and an
#                                   empty file/), with the generator's manifest;
#                                   checked as soon as it is made, so that an
#                                   enemy or a block a room places where the
#                                   map cannot make way (the floor) fails the
#                                   build, named by stage, pool, kind and box
#   ${CMAKE_BINARY_DIR}/data        what the game runs on: one archive per asset
#                                   folder (<folder>.dat) made with wivel-pack,
#                                   an empty file/ and a copy of the manifest;
#                                   without wivel-pack, copies of the plain folders
#
# The game prefers an archive that covers a folder, so data/ holds no plain
# asset folders once it holds archives: each folder is either plain or packed,
# and the two trees let the same data set be loaded both ways.  Remaking the
# data set never touches data/file or data/config.ini (saves and settings).
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
  message(STATUS "demo-data: no Python 3 interpreter, target not available")
  return()
endif()
if(NOT TARGET wivel-headless)
  message(STATUS "demo-data: no wivel-headless to read the game's manifest from, target not available")
  return()
endif()

set(WIVEL_DEMO_DATA_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/make_demo_data.py)
# How the pictures look (the words of the screens, the roles' looks).
set(WIVEL_DEMO_DATA_LOOKS ${CMAKE_CURRENT_LIST_DIR}/looks.py)
set(WIVEL_DEMO_DATA_PLAIN ${CMAKE_BINARY_DIR}/data-plain)
set(WIVEL_DEMO_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(WIVEL_DEMO_DATA_STAMP ${CMAKE_BINARY_DIR}/demo-data.stamp)
set(WIVEL_GAME_MANIFEST ${CMAKE_BINARY_DIR}/game-manifest.json)
set(WIVEL_DEMO_DATA_FOLDERS gr effect block title back stage sddata)

# In sanitizer builds the packer used here is built without the sanitizers
# (wivel-pack-data, below): packing some 600 MB under them takes minutes.
if(TARGET wivel-pack-data)
  set(wivel_demo_data_packer wivel-pack-data)
elseif(TARGET wivel-pack)
  set(wivel_demo_data_packer wivel-pack)
endif()

# The manifest is rewritten only when it changes, so a rebuilt game whose
# loads and rooms stay the same does not remake the data set. It takes about a
# second under the sanitizers, so sanitizer builds use the sanitized tool.
add_custom_command(
  OUTPUT ${WIVEL_GAME_MANIFEST}
  COMMAND $<TARGET_FILE:wivel-headless> --manifest ${WIVEL_GAME_MANIFEST}.new
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WIVEL_GAME_MANIFEST}.new ${WIVEL_GAME_MANIFEST}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${WIVEL_GAME_MANIFEST}.new
  DEPENDS wivel-headless
  COMMENT "Writing the game's manifest"
  VERBATIM)

add_custom_command(
  OUTPUT ${WIVEL_DEMO_DATA_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${WIVEL_DEMO_DATA_STAMP}
  COMMAND ${Python3_EXECUTABLE} ${WIVEL_DEMO_DATA_SCRIPT} --manifest ${WIVEL_GAME_MANIFEST}
          ${WIVEL_DEMO_DATA_PLAIN}
  COMMAND ${Python3_EXECUTABLE} ${WIVEL_DEMO_DATA_SCRIPT} --manifest ${WIVEL_GAME_MANIFEST}
          --check ${WIVEL_DEMO_DATA_PLAIN}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WIVEL_DEMO_DATA_DIR}/file
  COMMAND ${CMAKE_COMMAND} -E copy ${WIVEL_DEMO_DATA_PLAIN}/.demo-data-manifest.txt
          ${WIVEL_DEMO_DATA_DIR}/.demo-data-manifest.txt
  COMMAND ${CMAKE_COMMAND} -E touch ${WIVEL_DEMO_DATA_STAMP}
  DEPENDS ${WIVEL_DEMO_DATA_SCRIPT} ${WIVEL_DEMO_DATA_LOOKS} ${WIVEL_GAME_MANIFEST}
  COMMENT "Generating the placeholder data set"
  VERBATIM)

# One step per folder, so the folders pack in parallel.
set(wivel_demo_data_outputs ${WIVEL_DEMO_DATA_STAMP})
foreach(folder ${WIVEL_DEMO_DATA_FOLDERS})
  if(wivel_demo_data_packer)
    set(output ${WIVEL_DEMO_DATA_DIR}/${folder}.dat)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${WIVEL_DEMO_DATA_DIR}/${folder}
      COMMAND $<TARGET_FILE:${wivel_demo_data_packer}> pack ${WIVEL_DEMO_DATA_PLAIN}/${folder}
              ${output}
      DEPENDS ${WIVEL_DEMO_DATA_STAMP} ${wivel_demo_data_packer}
      COMMENT "Packing ${folder}.dat"
      VERBATIM)
  else()
    set(output ${WIVEL_DEMO_DATA_DIR}/${folder}/.copied)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${WIVEL_DEMO_DATA_DIR}/${folder}
              ${WIVEL_DEMO_DATA_DIR}/${folder}.dat
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${WIVEL_DEMO_DATA_PLAIN}/${folder}
              ${WIVEL_DEMO_DATA_DIR}/${folder}
      COMMAND ${CMAKE_COMMAND} -E touch ${output}
      DEPENDS ${WIVEL_DEMO_DATA_STAMP}
      COMMENT "Copying ${folder} (no packer)"
      VERBATIM)
  endif()
  list(APPEND wivel_demo_data_outputs ${output})
endforeach()
add_custom_target(demo-data DEPENDS ${wivel_demo_data_outputs})
