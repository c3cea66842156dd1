# What keeps a clean build light: test programs carry line tables only (the
# libraries keep their full debug information), a test helper that many
# programs list is compiled once, and the page declarations (tables of
# constants) are compiled without variable-location tracking.
#
# QUORELL_PCH=ON adds precompiled headers: the standard library, the Qt widgets
# and the test frameworks parsed once per kind of target (built by one target
# and reused by the others of its kind, whose flags agree). With GCC 12 they do
# not pay here: each file then loads a 60-230 MB header from disk, and the
# system time of that load outweighs the parsing it saves, so they are off.
option(QUORELL_PCH "Precompiled headers (do not pay with GCC 12)" OFF)

# ccache caches a compile that uses a precompiled header only with these
# sloppiness settings; when the build goes through ccache, it gets them.
if(QUORELL_PCH)
  foreach(lang C CXX)
    if(CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "ccache")
      set(CMAKE_${lang}_COMPILER_LAUNCHER
          ${CMAKE_COMMAND} -E env
          "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
          ${CMAKE_${lang}_COMPILER_LAUNCHER})
    endif()
  endforeach()
endif()

# The standard headers nearly every file of this code includes; they are most
# of what a file of the core parses.
set(QUORELL_STD_PCH_HEADERS
    <algorithm> <array> <cstdint> <cstring> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <utility> <vector>)
set(QUORELL_QT_PCH_HEADERS
    ${QUORELL_STD_PCH_HEADERS}
    <QApplication> <QWidget> <QDialog> <QLabel> <QLineEdit> <QComboBox>
    <QAbstractButton> <QPushButton> <QCheckBox> <QGroupBox> <QPlainTextEdit>
    <QTreeWidget> <QPainter>)
set(QUORELL_TEST_PCH_HEADERS
    ${QUORELL_STD_PCH_HEADERS} <filesystem> <gtest/gtest.h> <gmock/gmock.h>)

# The debug-information level of test and benchmark code.
set(QUORELL_TEST_DEBUG_LEVEL -g1)

# quorell_test_weight(<target> [QT]): a test or benchmark program's compile:
# its debug level and, with QUORELL_PCH, the test frameworks' header (with QT,
# the one that also holds the Qt widgets and QTest).
function(quorell_test_weight target)
  cmake_parse_arguments(W "QT;NO_PCH" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE ${QUORELL_TEST_DEBUG_LEVEL})
  # The objects of test helpers end up in programs: compiled as programs are,
  # they can use the programs' precompiled header. No helper declares a Qt
  # object, so none runs moc.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "OBJECT_LIBRARY")
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF AUTOMOC OFF
                                               AUTOUIC OFF AUTORCC OFF)
    target_compile_options(${target} PRIVATE -fPIE)
  endif()
  if(NOT QUORELL_PCH OR W_NO_PCH)
    return()
  endif()
  # The frameworks' definitions (GTEST_HAS_PTHREAD, QT_*_LIB) as the host had
  # them, else the header is refused.
  if(W_QT)
    set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM quorell_qt_test_pch)
    target_link_libraries(${target} PRIVATE GTest::gmock GTest::gtest Qt6::Widgets Qt6::Test)
  else()
    set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM quorell_test_pch)
    target_link_libraries(${target} PRIVATE GTest::gmock GTest::gtest)
  endif()
endfunction()

# The two hosts of the test programs' headers: compiled as the test programs
# are (same debug level, same frameworks), so that their header stays valid.
function(quorell_add_test_pch_hosts)
  if(NOT QUORELL_PCH)
    return()
  endif()
  set(host_source ${CMAKE_SOURCE_DIR}/tests/support/pch_host.cpp)
  add_library(quorell_test_pch OBJECT ${host_source})
  target_link_libraries(quorell_test_pch PRIVATE GTest::gmock GTest::gtest)
  add_library(quorell_qt_test_pch OBJECT ${host_source})
  target_link_libraries(quorell_qt_test_pch PRIVATE GTest::gmock GTest::gtest Qt6::Widgets
                                                    Qt6::Test)
  foreach(host quorell_test_pch quorell_qt_test_pch)
    set_target_properties(${host} PROPERTIES POSITION_INDEPENDENT_CODE OFF AUTOMOC OFF
                                             AUTOUIC OFF AUTORCC OFF)
    target_compile_options(${host} PRIVATE ${QUORELL_TEST_DEBUG_LEVEL} -fPIE)
  endforeach()
  target_precompile_headers(quorell_test_pch PRIVATE ${QUORELL_TEST_PCH_HEADERS})
  target_precompile_headers(quorell_qt_test_pch PRIVATE ${QUORELL_TEST_PCH_HEADERS}
                            ${QUORELL_QT_PCH_HEADERS} <QTest>)
endfunction()

# quorell_share_pch(<host> HEADERS <header>... TARGETS <target>...): the
# headers precompiled by <host> and reused by the other targets (those that
# exist in this configuration).
function(quorell_share_pch host)
  if(NOT QUORELL_PCH)
    return()
  endif()
  cmake_parse_arguments(P "" "" "HEADERS;TARGETS" ${ARGN})
  target_precompile_headers(${host} PRIVATE ${P_HEADERS})
  foreach(target IN LISTS P_TARGETS)
    if(TARGET ${target})
      set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${host})
    endif()
  endforeach()
endfunction()

# quorell_declaration_tables(<target>...): targets made of declaration tables
# (large constant initializers): their debug information keeps types, lines and
# frames, without tracking where each variable lives in optimized code, which
# costs a sixth of their compile and serves no debugging of a table.
function(quorell_declaration_tables)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      target_compile_options(${target} PRIVATE -fno-var-tracking-assignments)
    endif()
  endforeach()
endfunction()
