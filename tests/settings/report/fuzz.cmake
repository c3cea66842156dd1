# The settings listing under libFuzzer.
quorell_add_fuzzer(fuzz_settings_listing
                   SOURCES ${CMAKE_SOURCE_DIR}/tests/settings/report/fuzz_settings_listing.cpp
                   LIBS tarnel_report_text tarnel_image tarnel_family_kit)
# Two whole listings an input: a hundred or so executions a second.
quorell_fuzz_budget(fuzz_settings_listing 30 RUNS 5000)
# The first byte picks the family (0 D, 1 A, 2 B), the second the flags and
# the series; each family's default images under its own.
quorell_fuzz_seeds(fuzz_settings_listing PREFIX 0000 SETTING_IMAGE FILES @DEFAULT_FILES@/[NP]*.dat)
quorell_fuzz_seeds(fuzz_settings_listing PREFIX 0100 SETTING_IMAGE FILES @DEFAULT_FILES@/[RWLZFH]*.dat)
quorell_fuzz_seeds(fuzz_settings_listing PREFIX 0270 SETTING_IMAGE FILES @DEFAULT_FILES@/SQB*.dat)
