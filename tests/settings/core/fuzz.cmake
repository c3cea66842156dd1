quorell_add_fuzzer(fuzz_model_definition
  SOURCES ${CMAKE_SOURCE_DIR}/tests/settings/core/fuzz_model_definition.cpp
  LIBS tarnel_core)
quorell_fuzz_budget(fuzz_model_definition 60)
quorell_fuzz_seeds(fuzz_model_definition FILES ${CMAKE_SOURCE_DIR}/data/ini/*.ini)
