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
