# Family D: its folders in every layer, its window kit, its settings library
# TarnelD.
quorell_family_sources(tarnel_image settings/core/image/family_d
  cradle_fields.cpp
  dispatch_plan.cpp)
quorell_family_sources(tarnel_page_declarations settings/pages/family_d
  family_d_numbering.cpp
  family_d_pages.cpp
  family_d_tree.cpp
  reading_subject_page_d.cpp
  uo_head_term_page_d.cpp)
quorell_family_sources(tarnel_report_text settings/report/family_d
  family_d_report.cpp)
quorell_family_sources(tarnel_family_kit settings/kit
  family_d_kit.cpp)

if(NOT QUORELL_WITH_QT)
  return()
endif()

quorell_family_sources(tarnel_pages settings/pages/family_d
  family_d_page_classes.cpp)

# Its window kit: its commands and the steps its window does its own way.
add_library(tarnel_window_family_d STATIC)
quorell_family_sources(tarnel_window_family_d settings/window/family_d
  family_d_window_kit.cpp
  family_d_commands.cpp
  charger_menu_commands.cpp
  family_d_window_hooks.cpp
  family_d_start_up.cpp
  interface_page_choice.cpp
  serial_line_preset.cpp)
target_link_libraries(tarnel_window_family_d PUBLIC tarnel_window)

quorell_settings_library(D SOURCES family_d_exports.cpp LIBS tarnel_window_family_d)
