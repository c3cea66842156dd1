# Family B: family A's pieces with its own differences. Its folders in every
# layer, its window kit over family A's, its settings library TarnelB, and its
# tests. (Its model rules under settings/core are found by the core's own
# family_* folders.)
quorell_family_sources(tarnel_image settings/core/image/family_b
  dispatch_plan.cpp
  interface_sections.cpp
  output_sections.cpp
  reading_sections.cpp
  trigger_section.cpp)
quorell_family_sources(tarnel_commands settings/link/commands/family_b
  firmware_strategy_b.cpp)
quorell_family_sources(tarnel_page_declarations settings/pages/family_b
  uo_serial_page_b.cpp
  adapter_sheet_b.cpp
  bluetooth_page_b.cpp
  family_b_numbering.cpp
  family_b_pages.cpp
  family_b_tree.cpp
  serial_page_b.cpp
  sp_usb_page_b.cpp
  trigger_page_b.cpp
  point_scanning_page_b.cpp
  reading_subject_page_b.cpp
  signal_page_b.cpp
  script_page_b.cpp
  codabar_page_b.cpp
  decode_page_b.cpp
  data_compare_page_b.cpp
  olv_page_b.cpp)
quorell_family_sources(tarnel_report_text settings/report/family_b
  family_b_report.cpp
  family_b_formatters.cpp
  shared_category_forms.cpp
  family_a_category_forms.cpp)
quorell_family_sources(tarnel_family_kit settings/kit
  family_b_kit.cpp)

if(QUORELL_WITH_QT)
  quorell_family_sources(tarnel_pages settings/pages/family_b
    family_b_page_classes.cpp)

  # Its window kit: family A's pieces with family D's kept Bluetooth port.
  add_library(tarnel_window_family_b STATIC)
  quorell_family_sources(tarnel_window_family_b settings/window/family_b
    family_b_window_kit.cpp
    family_b_commands.cpp
    family_b_window_hooks.cpp
    family_b_start_up.cpp
    family_b_firmware.cpp
    family_b_tools.cpp)
  target_link_libraries(tarnel_window_family_b PUBLIC tarnel_window_family_a)

  quorell_settings_library(B SOURCES family_b_exports.cpp family_b_report_exports.cpp
                           LIBS tarnel_window_family_b tarnel_family_kit)
endif()

if(NOT QUORELL_WITH_TESTS)
  return()
endif()

quorell_family_sources(tarnel_core_test tests/settings/core/family_b
  family_b_model_definition_test.cpp
  family_b_model_rules_test.cpp)
add_subdirectory(${CMAKE_SOURCE_DIR}/tests/settings/core/image/family_b)

# Its firmware rewrite, against the simulated family-B reader.
set(dir ${CMAKE_SOURCE_DIR}/tests/settings/link/protocol)
quorell_add_gtest(tarnel_family_b_link_test
  SOURCES ${dir}/session_fixture.cpp ${dir}/family_b_reader_test.cpp
  LIBS reader_sim_protocol)

# Its listing.
quorell_family_sources(tarnel_report_listing_test tests/settings/report
  family_b_report_test.cpp)
set(dir ${CMAKE_SOURCE_DIR}/tests/settings/report)
quorell_add_gtest(tarnel_family_b_headless_test
  SOURCES
    ${dir}/family_b_headless_test.cpp
    ${dir}/headless_test_support.cpp
    ${dir}/listing_test_support.cpp
  LIBS tarnel_headless)
add_dependencies(tarnel_family_b_headless_test headless_export_probe TarnelB Voskel)

if(NOT QUORELL_WITH_QT)
  return()
endif()

# Its Word document read back with python-docx, its printed page through a
# PDF; the codes of both decoded by zbarimg.
quorell_add_gtest(tarnel_family_b_word_test
  SOURCES
    ${dir}/family_b_word_test.cpp
    ${dir}/listing_test_support.cpp
    ${CMAKE_SOURCE_DIR}/tests/settings/window/docx_support.cpp
    ${CMAKE_SOURCE_DIR}/tests/settings/window/pdf_support.cpp
  LIBS tarnel_report_word tarnel_family_kit tarnel_window Qt6::PrintSupport
  QT)
target_compile_definitions(tarnel_family_b_word_test PRIVATE
  QUORELL_SOURCE_DIR_FALLBACK="${CMAKE_SOURCE_DIR}")
add_dependencies(tarnel_family_b_word_test TarnelPrint)

# Its own page forms.
set(dir ${CMAKE_SOURCE_DIR}/tests/settings/pages)
quorell_add_gtest(settings_family_b_pages_test
  SOURCES ${dir}/family_b_pages_test.cpp ${dir}/family_b_serial_page_test.cpp
          ${dir}/family_b_bluetooth_pages_test.cpp ${dir}/family_b_reading_forms_test.cpp
          ${dir}/family_b_page_tree_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/layout_fit.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/fixture_texts.cpp
          ${CMAKE_SOURCE_DIR}/tests/settings/core/image/codec_fixture.cpp
  LIBS tarnel_pages tarnel_family_kit tarnel_window
  QT)
# The family-B sample models are read where they are kept.
target_compile_definitions(settings_family_b_pages_test PRIVATE
  TARNEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

# TarnelB's window: its start against the simulated family-B reader, its commands.
set(dir ${CMAKE_SOURCE_DIR}/tests/settings/window)
quorell_add_gtest(settings_family_b_window_test
  SOURCES ${dir}/family_b_online_test.cpp ${dir}/family_b_tree_test.cpp
          ${dir}/family_b_window_test.cpp ${dir}/window_pictures_test.cpp ${dir}/window_rig.cpp ${dir}/program_folder.cpp
          ${dir}/model_launch.cpp ${dir}/model_records.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/layout_fit.cpp
  LIBS tarnel_window_family_b tarnel_window_family_d reader_sim_protocol_pty reader_sim_model
  QT)
target_compile_definitions(settings_family_b_window_test PRIVATE
  QUORELL_SOURCE_DIR_FALLBACK="${CMAKE_SOURCE_DIR}")
add_dependencies(settings_family_b_window_test quorell_data)
quorell_add_benchmark(settings_family_b_window_bench
  SOURCES ${dir}/family_b_window_bench.cpp ${dir}/program_folder.cpp
  LIBS tarnel_window_family_b
  DEFINITIONS QUORELL_SOURCE_DIR_FALLBACK="${CMAKE_SOURCE_DIR}")
