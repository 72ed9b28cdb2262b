# Adds every source below `folder` to `target`, except a program's main.cpp.
function(target_folder target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
endfunction()

# Precompiles the standard headers that nearly every file needs, and any others given.
function(target_common_headers target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <string_view> <unordered_map> <utility> <vector> <fmt/format.h> ${ARGN})
endfunction()

# The program `name` from the main.cpp of `folder`, linked with the remaining arguments.
function(add_program name folder)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/main.cpp)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} assets)
  endif()
  file(GLOB watched CONFIGURE_DEPENDS ${folder}/main.cpp)
endfunction()
