# lifesim_library(<name> [DEPS <targets>...] [PRIVATE_DEPS <targets>...] [TEST_DEPS <targets>...])
#
# Builds src/<name>/**/*.cpp into the static library lifesim_<name>. Files named *Test.cpp and
# everything under a testing/ subfolder go into the test binary <name>_tests instead; Main.cpp
# stays out of the library (the host's entry point). Headers are reached as "<name>/File.h"
# through an include root of the library's own, so only declared dependencies are visible.
set(LIFESIM_DATA_DIR "${CMAKE_SOURCE_DIR}/data")

function(lifesim_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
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

  if(LIFESIM_TESTS AND test_sources)
    add_executable(${name}_tests ${test_sources})
    target_link_libraries(${name}_tests PRIVATE ${target} ${ARG_TEST_DEPS} GTest::gtest_main GTest::gmock)
    target_include_directories(${name}_tests PRIVATE ${dir})
    target_compile_definitions(${name}_tests PRIVATE LIFESIM_DATA_DIR="${LIFESIM_DATA_DIR}"
                               LIFESIM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endif()
endfunction()
