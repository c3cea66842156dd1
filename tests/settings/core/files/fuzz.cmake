# Setting-file readers and the ADF block decoder under libFuzzer.
foreach(fuzzer fuzz_adf_reader fuzz_adf_block_decoder)
  quorell_add_fuzzer(${fuzzer} SOURCES ${CMAKE_SOURCE_DIR}/tests/settings/core/files/${fuzzer}.cpp
                     LIBS tarnel_files)
  quorell_fuzz_budget(${fuzzer} 30)
endforeach()
# The .dat reader also opens what it reads as each sample model's library
# does, and saves and opens it again.
quorell_add_fuzzer(fuzz_dat_reader
                   SOURCES ${CMAKE_SOURCE_DIR}/tests/settings/core/files/fuzz_dat_reader.cpp
                           ${CMAKE_SOURCE_DIR}/tests/support/reopen_check.cpp
                   LIBS tarnel_files tarnel_family_kit quorell_launch_data)
if(QUORELL_FUZZERS)
  target_compile_definitions(fuzz_dat_reader PRIVATE QUORELL_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
endif()
# Each input opens, saves and opens again: fewer executions a second.
quorell_fuzz_budget(fuzz_dat_reader 30 RUNS 5000)
# The readers' first byte picks the family's file format (1: family D, 0:
# families A and B); each family's default files under its own.
quorell_fuzz_seeds(fuzz_dat_reader PREFIX 01 FILES @DEFAULT_FILES@/[NP]*.dat)
quorell_fuzz_seeds(fuzz_dat_reader PREFIX 00 FILES @DEFAULT_FILES@/[RWLZFH]*.dat)
quorell_fuzz_seeds(fuzz_dat_reader PREFIX 00 FILES @DEFAULT_FILES@/SQB*.dat)
quorell_fuzz_seeds(fuzz_adf_reader PREFIX 01 FILES @DEFAULT_FILES@/[NP]*.adf)
quorell_fuzz_seeds(fuzz_adf_reader PREFIX 00 FILES @DEFAULT_FILES@/[RWLZFH]*.adf)
quorell_fuzz_seeds(fuzz_adf_reader PREFIX 00 FILES @DEFAULT_FILES@/SQB*.adf)
quorell_fuzz_seeds(fuzz_adf_block_decoder SETTING_IMAGE FILES @DEFAULT_FILES@/*.adf)
