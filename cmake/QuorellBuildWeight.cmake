# What keeps a clean build light: test programs carry line tables only (the
# libraries keep their full debug information) and are compiled in batches, a
# test helper that many programs list is compiled once, and the page
# declarations (tables of constants) are compiled in batches too and without
# variable-location tracking.

# The debug-information level of test and benchmark code.
set(QUORELL_TEST_DEBUG_LEVEL -g1)

# quorell_test_weight(<target>): a test or benchmark program's compile: its
# debug level and its batches; a test helper's object library is compiled as
# the programs are.
function(quorell_test_weight target)
  target_compile_options(${target} PRIVATE ${QUORELL_TEST_DEBUG_LEVEL})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    quorell_unity(${target})
  endif()
  # No helper declares a Qt object, so none runs moc.
  if(type STREQUAL "OBJECT_LIBRARY")
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF AUTOMOC OFF
                                               AUTOUIC OFF AUTORCC OFF)
    target_compile_options(${target} PRIVATE -fPIE)
  endif()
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

# Test programs and the page declarations are built in batches (unity builds):
# their files are small and each parses the same large headers (the standard
# library, Qt, the test frameworks, the binding kinds), so a batch parses them
# once for many files. QUORELL_UNITY=OFF builds file by file (to check that
# every file includes what it uses). Within a batch an anonymous namespace no
# longer separates files: file-local names must differ across a target's files
# (name them after their file), and a file names another namespace's ids with
# their namespace rather than through a file-scope using-directive.
option(QUORELL_UNITY "Build test programs and page declarations in batches" ON)
set(QUORELL_UNITY_BATCH 16 CACHE STRING "Files per batch of a batched target")

# quorell_unity(<target>...): the targets are built in batches.
function(quorell_unity)
  if(NOT QUORELL_UNITY)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                                                 UNITY_BUILD_BATCH_SIZE ${QUORELL_UNITY_BATCH})
    endif()
  endforeach()
endfunction()
