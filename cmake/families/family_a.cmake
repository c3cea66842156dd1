# Family A: its folders in every layer, its window kit, its settings library
# TarnelA, and its tests. (Its model rules and vocabulary under settings/core
# are found by the core's own family_* folders.)
quorell_family_sources(tarnel_image settings/core/image/family_a
  adf_rule_section.cpp
  decode_sections.cpp
  dispatch_plan.cpp
  family_a_rows.cpp
  imaging_sections.cpp
  interface_sections.cpp
  output_sections.cpp
  reading_control_section.cpp
  reading_sections.cpp
  shared_forms.cpp
  trigger_section.cpp)
quorell_family_sources(tarnel_protocol settings/link/protocol/family_a
  identity_step_a.cpp
  protocol_rules_a.cpp
  version_reply.cpp)
quorell_family_sources(tarnel_commands settings/link/commands/family_a
  assembly_check.cpp
  firmware_tables_a.cpp
  firmware_strategy_a.cpp
  tool_rules_a.cpp)
quorell_family_sources(tarnel_page_declarations settings/pages/family_a
  adapter_pages_a.cpp
  bluetooth_link_block.cpp
  family_a_keys.cpp
  family_a_numbering.cpp
  family_a_pages.cpp
  family_a_pending.cpp
  family_a_tree.cpp
  format_pages_a.cpp
  keyboard_page_a.cpp
  link_table.cpp
  serial_page_a.cpp
  serial_frames.cpp
  filter_page.cpp
  image_process_page.cpp
  dpm_filter_page.cpp
  exposure_control_page.cpp
  ad_change_page.cpp
  brightness_page.cpp
  binary_page.cpp
  dpm_read_mode_page.cpp
  read_mode_page.cpp
  barcode_reader_mode_page.cpp
  high_resolution_page.cpp
  illumination_led_page.cpp
  dpm_lighting_page.cpp
  output_data_page.cpp
  output_signal_page.cpp
  decode_page.cpp
  sp_usb_page.cpp
  signal_page.cpp
  multi_line_form.cpp
  ocr_form.cpp
  magic_key_form.cpp
  data_compare_form.cpp
  adf_forms.cpp
  page_form.cpp
  places_by_model.cpp
  stacked_groups.cpp
  reading_forms.cpp
  rmqr_page.cpp
  start_stop_forms.cpp
  switch_code_names.cpp
  trigger_page_a.cpp
  two_d_forms.cpp
  qr_groups_a.cpp
  wb_reversal_form.cpp
  light_form.cpp
  auto_sense_level_form.cpp
  code_mark_lists.cpp
  code_mark_page_a.cpp)
quorell_family_sources(tarnel_report_text settings/report/family_a
  family_a_report.cpp
  adapter_formatters.cpp
  image_formatters.cpp
  reading_formatters.cpp
  interface_formatter.cpp
  scan_mode_formatter.cpp
  data_output_formatter.cpp
  code_id_formatter.cpp
  shared_category_forms.cpp)
quorell_family_sources(tarnel_family_kit settings/kit
  family_a_kit.cpp)

if(QUORELL_WITH_QT)
  quorell_family_sources(tarnel_pages settings/pages/family_a
    family_a_page_classes.cpp)

  add_library(tarnel_window_family_a STATIC)
  quorell_family_sources(tarnel_window_family_a settings/window/family_a
    family_a_window_kit.cpp
    family_a_commands.cpp
    family_a_default_selected.cpp
    family_a_window_hooks.cpp
    keyboard_side_rules.cpp
    family_a_start_up.cpp
    family_a_firmware.cpp
    family_a_tools.cpp)
  # Its command rows are family D's with A's changes.
  target_link_libraries(tarnel_window_family_a PUBLIC tarnel_window_family_d)

  quorell_settings_library(A SOURCES family_a_exports.cpp LIBS tarnel_window_family_a)
endif()

if(NOT QUORELL_WITH_TESTS)
  return()
endif()

quorell_family_sources(tarnel_core_test tests/settings/core/family_a
  family_a_model_rules_test.cpp
  family_a_model_definition_test.cpp
  family_a_vocabulary_test.cpp
  start_stop_digits_test.cpp)
add_subdirectory(${CMAKE_SOURCE_DIR}/tests/settings/core/image/family_a)

# Its work with its reader, against the simulated family-A reader.
set(dir ${CMAKE_SOURCE_DIR}/tests/settings/link/protocol)
quorell_add_gtest(tarnel_family_a_link_test
  SOURCES ${dir}/session_fixture.cpp ${dir}/family_a_reader_test.cpp
  LIBS reader_sim_protocol)
quorell_add_benchmark(tarnel_family_a_block_write_benchmark
  SOURCES ${dir}/family_a_block_write_benchmark.cpp ${dir}/session_fixture.cpp
  LIBS reader_sim_protocol)

# Its listing and setting codes.
quorell_family_sources(tarnel_report_test tests/settings/report
  family_a_setting_codes_test.cpp)
quorell_family_sources(tarnel_report_listing_test tests/settings/report
  family_a_driver_test.cpp
  family_a_categories_test.cpp
  family_a_data_output_test.cpp)
set(dir ${CMAKE_SOURCE_DIR}/tests/settings/report)
quorell_add_gtest(tarnel_family_a_headless_test
  SOURCES
    ${dir}/family_a_headless_test.cpp
    ${dir}/headless_test_support.cpp
    ${dir}/listing_test_support.cpp
  LIBS tarnel_headless)
add_dependencies(tarnel_family_a_headless_test headless_export_probe TarnelA Voskel)

if(NOT QUORELL_WITH_QT)
  return()
endif()

# Its pages.
set(dir ${CMAKE_SOURCE_DIR}/tests/settings/pages)
quorell_family_sources(settings_pages_test tests/settings/pages
  family_a_filter_pages_test.cpp
  family_a_exposure_pages_test.cpp
  family_a_dpm_pages_test.cpp
  family_a_read_light_pages_test.cpp
  family_a_output_pages_test.cpp
  family_a_decode_page_test.cpp
  family_a_signal_page_test.cpp)
# Its interface pages and their block bytes through the family's plan.
quorell_add_gtest(settings_family_a_interface_pages_test
  SOURCES ${dir}/family_a_serial_page_test.cpp ${dir}/family_a_keyboard_page_test.cpp
          ${dir}/family_a_adapter_pages_test.cpp ${dir}/family_a_format_pages_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/layout_fit.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/fixture_texts.cpp
          ${CMAKE_SOURCE_DIR}/tests/settings/core/image/codec_fixture.cpp
  LIBS tarnel_pages tarnel_family_kit
  QT)
# Its own page forms, on a stand-in window with the family's kit.
quorell_add_gtest(settings_family_a_pages_test
  SOURCES ${dir}/family_a_trigger_page_test.cpp ${dir}/family_a_rmqr_page_test.cpp
          ${dir}/family_a_symbology_forms_test.cpp ${dir}/family_a_reading_forms_test.cpp
          ${dir}/family_a_cell_sizes_test.cpp ${dir}/family_a_switch_codes_test.cpp
          ${dir}/family_a_symbology_pages_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/layout_fit.cpp
          ${dir}/family_a_editing_pages_test.cpp
          ${dir}/family_a_code_marks_test.cpp ${dir}/family_a_light_sense_test.cpp
          ${dir}/family_a_layouts_test.cpp ${CMAKE_SOURCE_DIR}/tests/support/family_samples.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/fixture_texts.cpp
  LIBS tarnel_pages tarnel_family_kit tarnel_window
  QT)
# Its layouts are checked over the shipped sample models.
target_compile_definitions(settings_family_a_pages_test PRIVATE
  QUORELL_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/data")

# Its page set and its window offline.
set(dir ${CMAKE_SOURCE_DIR}/tests/settings/window)
quorell_add_gtest(settings_family_a_window_test
  SOURCES ${dir}/family_a_tree_test.cpp ${dir}/family_a_window_test.cpp ${dir}/model_records.cpp
          ${dir}/window_rig.cpp ${dir}/program_folder.cpp ${dir}/model_launch.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/layout_fit.cpp
          ${dir}/family_a_label_test.cpp ${dir}/pdf_support.cpp
          ${dir}/family_a_symbology_window_test.cpp ${dir}/family_a_output_test.cpp
          ${dir}/docx_support.cpp
  LIBS tarnel_window_family_a tarnel_window_family_d Qt6::PrintSupport
  QT)
target_compile_definitions(settings_family_a_window_test PRIVATE
  QUORELL_SOURCE_DIR_FALLBACK="${CMAKE_SOURCE_DIR}")
add_dependencies(settings_family_a_window_test quorell_data)
# Its online start against the simulated reader.
quorell_add_gtest(settings_family_a_online_test
  SOURCES ${dir}/family_a_online_test.cpp ${dir}/window_rig.cpp ${dir}/program_folder.cpp
          ${dir}/model_launch.cpp
  LIBS tarnel_window_family_a tarnel_window_family_d reader_sim_protocol_pty reader_sim_model
  QT)
target_compile_definitions(settings_family_a_online_test PRIVATE
  QUORELL_SOURCE_DIR_FALLBACK="${CMAKE_SOURCE_DIR}")
add_dependencies(settings_family_a_online_test quorell_data)
quorell_add_benchmark(settings_family_a_window_bench
  SOURCES ${dir}/family_a_window_bench.cpp ${dir}/program_folder.cpp
  LIBS tarnel_window_family_a
  DEFINITIONS QUORELL_SOURCE_DIR_FALLBACK="${CMAKE_SOURCE_DIR}")
