# demo-data: the placeholder data set.
#
#   ${CMAKE_BINARY_DIR}/data-plain  the generated plain asset folders (and an
#                                   empty file/), with the generator's manifest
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

set(WIVEL_DEMO_DATA_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/make_demo_data.py)
set(WIVEL_DEMO_DATA_PLAIN ${CMAKE_BINARY_DIR}/data-plain)
set(WIVEL_DEMO_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(WIVEL_DEMO_DATA_STAMP ${CMAKE_BINARY_DIR}/demo-data.stamp)
set(WIVEL_DEMO_DATA_FOLDERS gr effect block title back stage sddata)

set(wivel_demo_data_steps)
set(wivel_demo_data_depends ${WIVEL_DEMO_DATA_SCRIPT})
if(TARGET wivel-pack)
  foreach(folder ${WIVEL_DEMO_DATA_FOLDERS})
    list(APPEND wivel_demo_data_steps
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${WIVEL_DEMO_DATA_DIR}/${folder}
      COMMAND $<TARGET_FILE:wivel-pack> pack ${WIVEL_DEMO_DATA_PLAIN}/${folder}
              ${WIVEL_DEMO_DATA_DIR}/${folder}.dat)
  endforeach()
  list(APPEND wivel_demo_data_depends wivel-pack)
  set(wivel_demo_data_comment "Generating the placeholder data set and packing it into data/")
else()
  foreach(folder ${WIVEL_DEMO_DATA_FOLDERS})
    list(APPEND wivel_demo_data_steps
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${WIVEL_DEMO_DATA_DIR}/${folder}
              ${WIVEL_DEMO_DATA_DIR}/${folder}.dat
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${WIVEL_DEMO_DATA_PLAIN}/${folder}
              ${WIVEL_DEMO_DATA_DIR}/${folder})
  endforeach()
  set(wivel_demo_data_comment "Generating the placeholder data set (plain folders, no packer)")
endif()

add_custom_command(
  OUTPUT ${WIVEL_DEMO_DATA_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${WIVEL_DEMO_DATA_STAMP}
  COMMAND ${Python3_EXECUTABLE} ${WIVEL_DEMO_DATA_SCRIPT} ${WIVEL_DEMO_DATA_PLAIN}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WIVEL_DEMO_DATA_DIR}/file
  ${wivel_demo_data_steps}
  COMMAND ${CMAKE_COMMAND} -E copy ${WIVEL_DEMO_DATA_PLAIN}/.demo-data-manifest.txt
          ${WIVEL_DEMO_DATA_DIR}/.demo-data-manifest.txt
  COMMAND ${CMAKE_COMMAND} -E touch ${WIVEL_DEMO_DATA_STAMP}
  DEPENDS ${wivel_demo_data_depends}
  COMMENT "${wivel_demo_data_comment}"
  VERBATIM)
add_custom_target(demo-data DEPENDS ${WIVEL_DEMO_DATA_STAMP})
