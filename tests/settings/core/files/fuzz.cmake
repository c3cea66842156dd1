# Setting-file readers and the ADF block decoder under libFuzzer.
foreach(fuzzer fuzz_dat_reader fuzz_adf_reader fuzz_adf_block_decoder)
  quorell_add_fuzzer(${fuzzer} SOURCES ${CMAKE_SOURCE_DIR}/tests/settings/core/files/${fuzzer}.cpp
                     LIBS tarnel_files)
  quorell_fuzz_budget(${fuzzer} 30)
endforeach()
# The readers' first byte picks the family's file format (1: family D, 0:
# families A and B); each family's default files under its own.
quorell_fuzz_seeds(fuzz_dat_reader PREFIX 01 FILES @DEFAULT_FILES@/[NP]*.dat)
quorell_fuzz_seeds(fuzz_dat_reader PREFIX 00 FILES @DEFAULT_FILES@/[RWLZFH]*.dat)
quorell_fuzz_seeds(fuzz_dat_reader PREFIX 00 FILES @DEFAULT_FILES@/SQB*.dat)
quorell_fuzz_seeds(fuzz_adf_reader PREFIX 01 FILES @DEFAULT_FILES@/[NP]*.adf)
quorell_fuzz_seeds(fuzz_adf_reader PREFIX 00 FILES @DEFAULT_FILES@/[RWLZFH]*.adf)
quorell_fuzz_seeds(fuzz_adf_reader PREFIX 00 FILES @DEFAULT_FILES@/SQB*.adf)
quorell_fuzz_seeds(fuzz_adf_block_decoder SETTING_IMAGE FILES @DEFAULT_FILES@/*.adf)
