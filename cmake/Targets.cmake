# Adds every source below `folder` to `target`, except a program's main.cpp.
function(target_folder target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
endfunction()

# Precompiles the standard headers that nearly every file needs, and any others given.
function(target_common_headers target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <string_view> <unordered_map> <utility> <vector> <fmt/format.h> ${ARGN})
endfunction()

# What every screen includes of the engine; precompiling it saves a third of each file's time.
set(ENGINE_HEADERS
  <engine/actions/Actions.h> <engine/base/Log.h> <engine/base/NotificationCenter.h> <engine/base/Singleton.h>
  <engine/io/KeyValueStore.h> <engine/render/ColorLayer.h> <engine/render/Sprite.h> <engine/render/TextureCache.h>
  <engine/scene/Director.h> <engine/ui/Label.h> <engine/ui/Menu.h> <engine/ui/TableView.h>)

# What a program needs in order to run under the leak checker.
function(target_leak_check_support target)
  if(QUIBBLECREST_SANITIZERS MATCHES address)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/KeepLibrariesLoaded.cpp)
  endif()
endfunction()

# The program `name` from the main.cpp of `folder`, linked with the remaining arguments.
function(add_program name folder)
  add_executable(${name} ${folder}/main.cpp)
  target_leak_check_support(${name})
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(${name} assets)
endfunction()
