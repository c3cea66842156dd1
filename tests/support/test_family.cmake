# The test family: a family that exists only in tests, built from its own
# files in this folder the way a real family's file builds its folders
# (cmake/families/), and linked by the tests that run the window, the pages
# and the image codec on it.
set(dir ${CMAKE_SOURCE_DIR}/tests/support)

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

foreach(part quorell_test_family_image quorell_test_family_kit quorell_test_family_window)
  if(TARGET ${part})
    quorell_test_weight(${part})
  endif()
endforeach()

