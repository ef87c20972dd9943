# Most of a small file's compile time goes on the standard library's headers, so they are compiled once a target.

function(penvarro_precompile target)
    get_target_property(sources ${target} SOURCES)
    list(LENGTH sources count)
    # It does not pay for a handful of files, and a compiler cache cannot share it between checkouts.
    if(count LESS 6 OR CMAKE_CXX_COMPILER_LAUNCHER)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE <algorithm> <chrono> <cmath> <filesystem> <functional> <map> <memory>
                              <optional> <span> <string> <variant> <vector> <fmt/core.h> <nlohmann/json.hpp> ${ARGN})
endfunction()
