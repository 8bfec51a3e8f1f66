set(CORVANE_PRECOMPILED_HEADERS
    <algorithm> <any> <array> <chrono> <coroutine> <filesystem> <functional> <memory> <optional> <span> <stdexcept>
    <string> <string_view> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Adds every source file under the given folders to a target.
function(corvane_sources target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
endfunction()

# One layer of the program: corvane_library(<name> FOLDERS <folder>... [USES <target>...])
function(corvane_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
    add_library(${name} STATIC)
    corvane_sources(${name} ${arg_FOLDERS})
    target_link_libraries(${name} PUBLIC corvane_common ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${CORVANE_PRECOMPILED_HEADERS})
endfunction()
