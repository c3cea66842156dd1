quorell_add_fuzzer(fuzz_model_definition
  SOURCES ${CMAKE_SOURCE_DIR}/tests/settings/core/fuzz_model_definition.cpp
  LIBS tarnel_core tarnel_family_kit)
# Every input is checked against the whole key catalogue, tens of
# milliseconds under the sanitizers: fewer executions than the others.
quorell_fuzz_budget(fuzz_model_definition 60 RUNS 3000)
quorell_fuzz_seeds(fuzz_model_definition FILES ${CMAKE_SOURCE_DIR}/data/ini/*.ini)
