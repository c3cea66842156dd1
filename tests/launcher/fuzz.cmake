quorell_add_fuzzer(fuzz_model_list
  SOURCES ${CMAKE_SOURCE_DIR}/tests/launcher/fuzz_model_list.cpp
  LIBS quorell_modelselect_core)
quorell_fuzz_budget(fuzz_model_list 60)
quorell_fuzz_seeds(fuzz_model_list FILES ${CMAKE_SOURCE_DIR}/data/ini/model.dat)
