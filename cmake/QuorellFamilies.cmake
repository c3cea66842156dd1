# A family plugs in through one file, cmake/families/family_<x>.cmake, named
# once in the root's QUORELL_FAMILIES. The root includes the family files after
# every layer and test area exists, so that a family file can add its folders'
# sources to the shared layer targets, build its own window kit and settings
# library, and add its tests. See settings/kit/HOW_A_FAMILY_PLUGS_IN.md.

# quorell_family_sources(<target> <folder> <file>...): a family's files of one
# folder (relative to the source root) built into a layer's or a test's target.
function(quorell_family_sources target folder)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: no target ${target} for ${folder}")
  endif()
  set(files ${ARGN})
  list(TRANSFORM files PREPEND ${CMAKE_SOURCE_DIR}/${folder}/)
  target_sources(${target} PRIVATE ${files})
endfunction()

# quorell_settings_library(<letter> SOURCES <file>... LIBS <target>...): the
# family's settings library Tarnel<letter>, its exports from
# settings/libraries/ over its window kit.
function(quorell_settings_library letter)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
  set(lib Tarnel${letter})
  list(TRANSFORM L_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/settings/libraries/)
  add_library(${lib} SHARED ${L_SOURCES})
  target_link_libraries(${lib} PRIVATE ${L_LIBS} tarnel_headless quorell_platform_qt
                                       quorell_launch_core)
  target_compile_definitions(${lib} PRIVATE QUORELL_FAMILY_${letter}
                                            QUORELL_START_FUNCTION=StartTarnel${letter})
  quorell_mark_deliverable(${lib})
  set_target_properties(${lib} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
                                          VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${lib} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
endfunction()

# What the shared files may name without naming a family: every family's
# settings library and window kit, in the root's order.
set(QUORELL_FAMILY_LIBRARIES "")
set(QUORELL_FAMILY_WINDOWS "")
foreach(letter IN LISTS QUORELL_FAMILIES)
  string(TOLOWER ${letter} lower)
  list(APPEND QUORELL_FAMILY_LIBRARIES Tarnel${letter})
  list(APPEND QUORELL_FAMILY_WINDOWS tarnel_window_family_${lower})
endforeach()
