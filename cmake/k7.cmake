# Helpers shared by every folder of the project.

# Flags of every target: C++20, code page 850 as the execution character set,
# no fused multiply-add (results must not change with the compiler), all
# warnings; warnings become errors with K7_WERROR (scripts/test.sh and CI).
function(k7_common_options target)
  set(werror)
  if(K7_WERROR)
    set(werror -Werror)
  endif()
  # g++ 12 at -O3 reports std::string copies as overlapping memcpy calls
  # (GCC bug 105329, a false alarm): shown in Release builds, but no error.
  if(K7_WERROR AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
     AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND werror $<$<CONFIG:Release>:-Wno-error=restrict>)
  endif()
  target_compile_options(${target} PRIVATE
    -Wall -Wextra ${werror}
    -fexec-charset=CP850
    -ffp-contract=off
    -fno-fast-math)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  if(K7_SANITIZE)
    # float-cast-overflow is not part of GCC's "undefined" group: without it a
    # NaN or an out-of-range double converted to int passes unseen (INT_MIN on x86-64).
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                           -fno-sanitize-recover=undefined,float-cast-overflow)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined,float-cast-overflow)
  endif()
endfunction()

# k7_library(NAME [SOURCES ...] [LIBS ...])
# A static library of the folder; without SOURCES it takes every *.cpp of the
# folder (not of its sub-folders) but the programs' entries (main.cpp and
# *_main.cpp). LIBS are outside libraries it needs.
function(k7_library name)
  cmake_parse_arguments(K7 "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT K7_SOURCES)
    file(GLOB K7_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER K7_SOURCES EXCLUDE REGEX "/([a-z0-9_]+_)?main\\.cpp$")
  endif()
  add_library(${name} STATIC ${K7_SOURCES})
  k7_common_options(${name})
  if(K7_LIBS)
    target_link_libraries(${name} PUBLIC ${K7_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY K7_ALL_LIBRARIES ${name})
endfunction()

# The whole program as one link item: every folder library in one group.
function(k7_link_all_libraries)
  get_property(libs GLOBAL PROPERTY K7_ALL_LIBRARIES)
  add_library(k7_all INTERFACE)
  target_link_libraries(k7_all INTERFACE
    "-Wl,--start-group" ${libs} "-Wl,--end-group"
    PkgConfig::FREETYPE PkgConfig::CMINPACK PNG::PNG Threads::Threads m)
  foreach(lib IN LISTS libs)
    get_target_property(extra ${lib} INTERFACE_LINK_LIBRARIES)
    if(extra)
      target_link_libraries(k7_all INTERFACE ${extra})
    endif()
  endforeach()
endfunction()

# The time limit of each test in ctest, in seconds, where a folder sets none
# of its own: a test that hangs (an open that waits for a writer, a loop
# without end) fails instead of holding ctest for ever. Generous: the
# slowest single test took 234 s in the Debug build with the sanitizers
# alone on two cores (131 s in RelWithDebInfo under ctest -j3).
set(K7_TEST_TIMEOUT 900)

# k7_test(NAME [TIMEOUT seconds] [ALONE file ...]) in tests/<folder>/: one
# GoogleTest program of every *.cpp in the folder, linked against the whole
# program, with the shared test main; ALONE names files compiled on their own
# (see k7_test_unity). Each of its tests has the time limit TIMEOUT in ctest
# (a shorter one for tests whose fault would be a run without end), or
# K7_TEST_TIMEOUT without it.
function(k7_test name)
  cmake_parse_arguments(K7 "" "TIMEOUT" "ALONE" ${ARGN})
  if(NOT K7_TIMEOUT)
    set(K7_TIMEOUT ${K7_TEST_TIMEOUT})
  endif()
  set(properties PROPERTIES TIMEOUT ${K7_TIMEOUT})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  k7_common_options(${name})
  target_link_libraries(${name} PRIVATE k7_test_main k7_all GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    K7_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    K7_BINARY_DIR="${CMAKE_BINARY_DIR}")
  k7_test_unity(${name} ALONE ${K7_ALONE})
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       DISCOVERY_TIMEOUT 60 ${properties})
endfunction()

# k7_test_unity(TARGET [ALONE file ...]): the test program's files compiled
# eight at a time as one unit. A test file is small beside what it includes
# (GoogleTest, the program's headers), so one unit of eight costs about as much
# as two files alone: a quarter of the compile time. The units are fixed by
# each file's place in the folder's sorted list, so that a file compiled ALONE
# (one whose file-local names meet a neighbour's: a helper or constant of the
# same name in an anonymous namespace) leaves the other units as they are.
# GCC's -Wsubobject-linkage, which looks for a header's class built on a
# file-local one, takes every file of a unit but the first for such a header:
# a fixture in an anonymous namespace is right in a test file.
function(k7_test_unity target)
  cmake_parse_arguments(K7 "" "" "ALONE" ${ARGN})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  get_target_property(sources ${target} SOURCES)
  list(SORT sources)
  set(index 0)
  foreach(source IN LISTS sources)
    get_filename_component(file ${source} NAME)
    if(NOT file IN_LIST K7_ALONE)
      math(EXPR unit "${index} / 8")
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP "tests_${unit}")
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()
