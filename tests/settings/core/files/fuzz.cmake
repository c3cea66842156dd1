# Setting-file readers and the ADF block decoder under libFuzzer.
foreach(fuzzer fuzz_dat_reader fuzz_adf_reader fuzz_adf_block_decoder)
  quorell_add_fuzzer(${fuzzer} SOURCES ${CMAKE_SOURCE_DIR}/tests/settings/core/files/${fuzzer}.cpp
                     LIBS tarnel_files)
  quorell_fuzz_budget(${fuzzer} 30)
endforeach()
# The first byte picks the family's file format (1: family D).
quorell_fuzz_seeds(fuzz_dat_reader PREFIX 01 FILES @DEFAULT_FILES@/*.dat)
quorell_fuzz_seeds(fuzz_dat_reader PREFIX 00 FILES @DEFAULT_FILES@/*.dat)
quorell_fuzz_seeds(fuzz_adf_reader FILES @DEFAULT_FILES@/*.adf)
quorell_fuzz_seeds(fuzz_adf_block_decoder SETTING_IMAGE FILES @DEFAULT_FILES@/*.adf)
