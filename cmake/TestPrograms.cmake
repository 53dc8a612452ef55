# What every test program gets without a line of its own: its room's ctest label, and with
# VALDRIM_PCH its headers precompiled. The test programs are found by what they link, so a new
# one needs nothing here.
option(VALDRIM_PCH "Precompile GoogleTest's and Qt's headers for the test programs" ON)

# Every test file parses GoogleTest's headers, and every Qt test Qt's, before a line of its own;
# precompiled, each test program parses them once.
set(VALDRIM_PCH_GTEST <gtest/gtest.h>)
set(VALDRIM_PCH_QT <QApplication> <QImage> <QLabel> <QLineEdit> <QPushButton> <QString> <QTimer> <QWidget>)
set(VALDRIM_PCH_QTEST <QTest>)

function(valdrim_precompile_test_headers dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT type STREQUAL "EXECUTABLE" OR NOT links MATCHES "gtest")
      continue()
    endif()
    set(headers ${VALDRIM_PCH_GTEST})
    if(links MATCHES "Qt6::|valdrim_(platform|pictures|windows)")
      list(APPEND headers ${VALDRIM_PCH_QT})
    endif()
    if(links MATCHES "Qt6::Test")
      list(APPEND headers ${VALDRIM_PCH_QTEST})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
  endforeach()
endfunction()

# Each folder of tests/ is a room's tests: `ctest --preset debug -L core` runs the rules' tests.
function(valdrim_test_programs tests)
  get_property(rooms DIRECTORY ${tests} PROPERTY SUBDIRECTORIES)
  foreach(room ${rooms})
    get_filename_component(name ${room} NAME)
    set_property(DIRECTORY ${room} PROPERTY LABELS ${name})
    if(VALDRIM_PCH)
      valdrim_precompile_test_headers(${room})
    endif()
  endforeach()
endfunction()

# VALDRIM_TEST_SHARDS: under ctest, each test program runs as this many processes, each taking
# its share of the program's tests (GoogleTest's sharding), rather than one process a test: a
# program's start (the sanitizers, Qt, Node.js, the ARM64 emulator) costs more than most of its
# tests, and listing the tests at build time costs a start more. 0 lists them and runs each in a
# process of its own, which names every test in ctest's own report.
set(VALDRIM_TEST_SHARDS 4 CACHE STRING "Processes each test program runs as under ctest; 0: one process a test")

# valdrim_add_tests(target [FILTER gtest-filter] [ENVIRONMENT var=value ...])
function(valdrim_add_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILTER" "ENVIRONMENT")
  if(VALDRIM_TEST_SHARDS EQUAL 0)
    set(filter)
    if(arg_FILTER)
      set(filter TEST_FILTER "${arg_FILTER}")
    endif()
    gtest_discover_tests(${target} ${filter} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
    return()
  endif()
  set(filter)
  if(arg_FILTER)
    set(filter "--gtest_filter=${arg_FILTER}")
  endif()
  math(EXPR last "${VALDRIM_TEST_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${target}/${shard} COMMAND ${target} --gtest_brief=1 ${filter})
    set_tests_properties(${target}/${shard} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${VALDRIM_TEST_SHARDS};GTEST_SHARD_INDEX=${shard};${arg_ENVIRONMENT}"
      TIMEOUT 600)
  endforeach()
endfunction()
