# The test family: a family that exists only in tests, built from its own
# files in this folder the way a real family's file builds its folders
# (cmake/families/), and linked by the tests that run the window, the pages
# and the image codec on it. The same file builds it from its own folder
# (test_family_build/), against the libraries the main build exports.
set(dir ${CMAKE_CURRENT_LIST_DIR})

# Its profile, file format and image plan.
add_library(quorell_test_family_image OBJECT ${dir}/test_family_profile.cpp
                                             ${dir}/test_family_image.cpp)
target_link_libraries(quorell_test_family_image PUBLIC tarnel_image)

if(QUORELL_WITH_QT)
  # Its kit: waits, link rules, pages, texts, product rule, report category.
  add_library(quorell_test_family_kit OBJECT ${dir}/test_family_kit.cpp)
  target_link_libraries(quorell_test_family_kit PUBLIC quorell_test_family_image tarnel_pages
                                                       tarnel_family_kit)
  # Its window kit: one command row and hooks that record what they see.
  add_library(quorell_test_family_window OBJECT ${dir}/test_window_kit.cpp)
  target_link_libraries(quorell_test_family_window PUBLIC quorell_test_family_kit tarnel_window)
endif()

if(COMMAND quorell_test_weight)
  foreach(part quorell_test_family_image quorell_test_family_kit quorell_test_family_window)
    if(TARGET ${part})
      quorell_test_weight(${part})
    endif()
  endforeach()
endif()

if(QUORELL_TEST_FAMILY_ALONE OR NOT QUORELL_WITH_QT)
  return()
endif()

# The shared libraries the family links and everything they link, exported
# for the build from its own folder. Run once every target exists (the
# families add to shared targets at the end of the root file).
set(QUORELL_TEST_FAMILY_IMPORTS ${CMAKE_BINARY_DIR}/test_family_imports.cmake)
function(quorell_export_for_test_family file)
  set(todo tarnel_image tarnel_pages tarnel_family_kit tarnel_window)
  set(seen "")
  while(todo)
    list(POP_FRONT todo target)
    get_target_property(real ${target} ALIASED_TARGET)
    if(real)
      set(target ${real})
    endif()
    get_target_property(imported ${target} IMPORTED)
    if(imported OR target IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${target})
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(libs ${target} ${property})
      foreach(lib IN LISTS libs)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
        if(TARGET "${lib}")
          list(APPEND todo ${lib})
        endif()
      endforeach()
    endforeach()
  endwhile()
  export(TARGETS ${seen} FILE ${file})
endfunction()
# (A deferred call reads its arguments when it runs: the file name goes in now.)
cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]]
  CALL quorell_export_for_test_family [[${QUORELL_TEST_FAMILY_IMPORTS}]])")

# The family plugs in from its own folder: configured, compiled and linked
# there against the exported libraries, and its check program run. The
# build's own copy is cleaned first, so every run compiles the family afresh.
set(launcher "")
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
add_test(NAME test_family.builds_and_runs_from_its_own_folder
         COMMAND ${CMAKE_CTEST_COMMAND} --build-and-test ${dir}/test_family_build
                 ${CMAKE_CURRENT_BINARY_DIR}/test_family_build
                 --build-generator ${CMAKE_GENERATOR}
                 --build-makeprogram ${CMAKE_MAKE_PROGRAM}
                 --build-options -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
                                 -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
                                 -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
                                 ${launcher}
                                 -DQUORELL_SOURCE_DIR=${CMAKE_SOURCE_DIR}
                                 -DQUORELL_SHARED_TARGETS=${QUORELL_TEST_FAMILY_IMPORTS}
                 --test-command check_test_family)
set_tests_properties(test_family.builds_and_runs_from_its_own_folder PROPERTIES
                     ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300)
