# One library for each folder of src/. A library's include path holds a link to its own folder and nothing
# else, so a file can include only what its library links: this file is the whole dependency rule.

function(penvarro_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PUBLIC;PRIVATE")

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/src/${folder}/(main\\.cpp$|core/)")

    set(includes ${CMAKE_BINARY_DIR}/include/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${includes}/${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${includes}/${folder} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    penvarro_precompile(${name})
endfunction()

function(penvarro_program name folder)
    add_executable(${name} ${CMAKE_SOURCE_DIR}/src/${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} data)
endfunction()

penvarro_library(core runtime/core PUBLIC fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
penvarro_library(runtime runtime PUBLIC core pugixml::pugixml PRIVATE PkgConfig::SDL PkgConfig::Png PkgConfig::Curl)
penvarro_library(shootout shootout PUBLIC core)
penvarro_library(server server PUBLIC shootout PRIVATE SQLiteCpp SQLite::SQLite3 PkgConfig::MicroHttpd)
penvarro_library(services services PUBLIC runtime)
penvarro_library(spriter spriter PUBLIC runtime)
penvarro_library(engine engine PUBLIC services PRIVATE ZLIB::ZLIB PkgConfig::Crypto)
penvarro_library(mobile mobile PUBLIC engine)
penvarro_library(zarnchallenge zarnchallenge PUBLIC mobile PRIVATE embedded)
penvarro_library(game penvarro PUBLIC zarnchallenge spriter shootout PRIVATE embedded)
penvarro_library(app app PUBLIC game server PRIVATE CLI11::CLI11)

set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/runtime/core/Package.cpp
             PROPERTY COMPILE_DEFINITIONS PENVARRO_VERSION="${PROJECT_VERSION}")

penvarro_program(penvarro app app)
penvarro_program(penvarro-server server server CLI11::CLI11)
