# Setting-file readers and the ADF block decoder under libFuzzer.
foreach(fuzzer fuzz_dat_reader fuzz_adf_reader fuzz_adf_block_decoder)
  quorell_add_fuzzer(${fuzzer} SOURCES ${CMAKE_SOURCE_DIR}/tests/settings/core/files/${fuzzer}.cpp
                     LIBS tarnel_files)
  quorell_fuzz_budget(${fuzzer} 30)
endforeach()
