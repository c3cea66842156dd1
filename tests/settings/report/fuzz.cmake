# The settings listing under libFuzzer.
quorell_add_fuzzer(fuzz_settings_listing
                   SOURCES ${CMAKE_SOURCE_DIR}/tests/settings/report/fuzz_settings_listing.cpp
                   LIBS tarnel_report_text tarnel_image)
quorell_fuzz_budget(fuzz_settings_listing 30)
quorell_fuzz_seeds(fuzz_settings_listing PREFIX 0000 SETTING_IMAGE FILES @DEFAULT_FILES@/*.dat)
