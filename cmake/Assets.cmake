# Every picture, sound and table is made by the programs in art/. All presets share the one output folder.
set(QUIBBLECREST_ASSETS_DIR ${PROJECT_SOURCE_DIR}/build/assets)

file(GLOB_RECURSE art_programs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/*.py)
file(GLOB_RECURSE art_data CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
set(assets_stamp ${PROJECT_SOURCE_DIR}/build/assets.stamp)

add_custom_command(
  OUTPUT ${assets_stamp}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/art/build.py --out ${QUIBBLECREST_ASSETS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${assets_stamp}
  DEPENDS ${art_programs} ${art_data}
  COMMENT "Drawing the pictures and making the sounds"
  VERBATIM)
add_custom_target(assets ALL DEPENDS ${assets_stamp})

# Linked by whatever must find the assets at run time; it defines the text QUIBBLECREST_ASSETS_DIR.
add_library(assets_location INTERFACE)
target_compile_definitions(assets_location INTERFACE QUIBBLECREST_ASSETS_DIR="${QUIBBLECREST_ASSETS_DIR}")
