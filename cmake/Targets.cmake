include(GoogleTest)

# Sets `out` to the C++ files below `folder`.
function(tirvo_sources out folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Runs moc for the target, also when only its list of sources has changed, which CMake overlooks.
function(tirvo_use_moc name)
  get_target_property(sources ${name} SOURCES)
  if(NOT "${sources}" STREQUAL "${${name}_MOC_SOURCES}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    set(${name}_MOC_SOURCES "${sources}" CACHE INTERNAL "The sources that moc last saw")
  endif()
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
endfunction()

# Makes a precompiled header that other targets take with `target_precompile_headers(... REUSE_FROM name)`.
function(tirvo_precompiled_header name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})

  # The header holds absolute paths, so it is never cached; its users are cached by this checksum.
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  string(SHA256 checksum "${arg_HEADERS} ${Qt6_VERSION} ${CMAKE_CXX_COMPILER_VERSION}")
  file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT ${checksum})
endfunction()

# Makes a test program whose cases CTest runs one by one, each in a process of its own.
function(tirvo_test_program name)
  add_executable(${name} ${ARGN})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES)
endfunction()
