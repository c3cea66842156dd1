quorell_add_fuzzer(fuzz_adf_interpreter
  SOURCES ${CMAKE_SOURCE_DIR}/tests/adf_interpreter/fuzz_adf_interpreter.cpp
  LIBS adf_core)
quorell_fuzz_budget(fuzz_adf_interpreter 60)
