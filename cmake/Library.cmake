# lifesim_library(<name> [NO_PCH] [DEPS <targets>...] [PRIVATE_DEPS <targets>...]
#                 [TEST_DEPS <targets>...])
#
# Builds src/<name>/**/*.cpp into the static library lifesim_<name>. Files named *Test.cpp and
# everything under a testing/ subfolder go into the test binary <name>_tests instead; Main.cpp
# stays out of the library (the host's entry point). Headers are reached as "<name>/File.h"
# through an include root of the library's own, so only declared dependencies are visible.
set(LIFESIM_DATA_DIR "${CMAKE_SOURCE_DIR}/data")

# Most of a file's compile time goes to parsing the standard and third-party headers, so every
# library compiles against one precompiled set of them and every test binary against another that
# adds GoogleTest. A build through a compiler launcher (ccache) goes without: the cache gets no hits
# with them. A set serves only files compiled with the macros it was made with, so a library that
# links no fmt goes without (NO_PCH).
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(lifesim_pch_default ON)
else()
  set(lifesim_pch_default OFF)
endif()
option(LIFESIM_PCH "Precompile the standard and third-party headers" ${lifesim_pch_default})
# A unity build compiles a library's files in batches, each batch as one file: the headers they
# share are read once a batch instead of once a file. It goes with the precompiled headers (a
# cache gets few hits with batches either). Names in a file's anonymous namespace must then differ
# from those of the other files of its library. Test binaries stay file by file: their fixtures
# and helpers reuse short names freely.
option(LIFESIM_UNITY "Compile each library's files in batches" ${lifesim_pch_default})
set(LIFESIM_PCH_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <functional> <limits> <map>
    <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <type_traits>
    <unordered_map> <utility> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>)
set(LIFESIM_PCH_ALL_TEST_HEADERS ${LIFESIM_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# The first library and the first test binary build the sets; the others reuse them.
function(lifesim_precompile target headers)
  get_property(host GLOBAL PROPERTY lifesim_pch_host_${headers})
  if(host)
    target_precompile_headers(${target} REUSE_FROM ${host})
  else()
    target_precompile_headers(${target} PRIVATE ${${headers}})
    set_property(GLOBAL PROPERTY lifesim_pch_host_${headers} ${target})
  endif()
endfunction()

function(lifesim_library name)
  cmake_parse_arguments(ARG "NO_PCH" "" "DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/src/${name})
  file(MAKE_DIRECTORY ${dir})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp)

  set(lib_sources "")
  set(test_sources "")
  foreach(f ${all})
    file(RELATIVE_PATH rel ${dir} ${f})
    if(rel MATCHES "Test\\.cpp$" OR rel MATCHES "(^|/)testing/")
      list(APPEND test_sources ${f})
    elseif(NOT rel STREQUAL "Main.cpp")
      list(APPEND lib_sources ${f})
    endif()
  endforeach()
  if(NOT lib_sources)
    set(stub ${CMAKE_BINARY_DIR}/stubs/${name}.cpp)
    file(WRITE ${stub} "// ${name} has no sources yet\n")
    set(lib_sources ${stub})
  endif()

  set(target lifesim_${name})
  add_library(${target} STATIC ${lib_sources})
  set(inc ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${inc})
  file(CREATE_LINK ${dir} ${inc}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${inc})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  target_compile_definitions(${target} PRIVATE LIFESIM_DATA_DIR="${LIFESIM_DATA_DIR}"
                             LIFESIM_VERSION="${PROJECT_VERSION}")
  if(LIFESIM_PCH AND NOT ARG_NO_PCH)
    lifesim_precompile(${target} LIFESIM_PCH_HEADERS)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${LIFESIM_UNITY})

  if(LIFESIM_TESTS AND test_sources)
    add_executable(${name}_tests ${test_sources})
    target_link_libraries(${name}_tests PRIVATE ${target} ${ARG_TEST_DEPS} GTest::gtest_main GTest::gmock)
    target_include_directories(${name}_tests PRIVATE ${dir})
    target_compile_definitions(${name}_tests PRIVATE LIFESIM_DATA_DIR="${LIFESIM_DATA_DIR}"
                               LIFESIM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    # A test's body is calls and checks: optimising it costs more build time than it saves in the
    # run. The code under test keeps the preset's level.
    target_compile_options(${name}_tests PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
    if(LIFESIM_PCH AND NOT ARG_NO_PCH)
      lifesim_precompile(${name}_tests LIFESIM_PCH_ALL_TEST_HEADERS)
    endif()
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endif()
endfunction()
