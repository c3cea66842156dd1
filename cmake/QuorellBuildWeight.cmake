# What keeps a clean build light: test programs carry line tables only (the
# libraries keep their full debug information), a test helper that many
# programs list is compiled once, and the page declarations (tables of
# constants) are compiled without variable-location tracking.

# The debug-information level of test and benchmark code.
set(QUORELL_TEST_DEBUG_LEVEL -g1)

# quorell_test_weight(<target>): a test or benchmark program's compile: its
# debug level; a test helper's object library is compiled as the programs are.
function(quorell_test_weight target)
  target_compile_options(${target} PRIVATE ${QUORELL_TEST_DEBUG_LEVEL})
  # No helper declares a Qt object, so none runs moc.
  get_target_property(type ${target} TYPE)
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
