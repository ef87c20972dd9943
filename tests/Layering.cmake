# Fails when a source outside src/runtime names SDL or libcurl. Their headers sit where any compiler looks, and
# every program links them through the runtime, so the build alone would let such a use through.
# Run as: cmake -DSOURCES=<src folder> -P Layering.cmake

file(GLOB_RECURSE sources ${SOURCES}/*.cpp ${SOURCES}/*.hpp)
list(FILTER sources EXCLUDE REGEX "^${SOURCES}/runtime/")
set(offenders)
foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "SDL_|<SDL|curl_|<curl/")
    if(lines)
        list(APPEND offenders "${source}: ${lines}")
    endif()
endforeach()
if(offenders)
    list(JOIN offenders "\n" report)
    message(FATAL_ERROR "Only src/runtime may name SDL or libcurl:\n${report}")
endif()
