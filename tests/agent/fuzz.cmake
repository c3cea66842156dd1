quorell_add_fuzzer(fuzz_agent_replies
  SOURCES ${CMAKE_SOURCE_DIR}/tests/agent/fuzz_agent_replies.cpp
  LIBS voskel_core)
quorell_fuzz_budget(fuzz_agent_replies 60)
quorell_add_fuzzer(fuzz_agent_files
  SOURCES ${CMAKE_SOURCE_DIR}/tests/agent/fuzz_agent_files.cpp
  LIBS voskel_core)
quorell_fuzz_budget(fuzz_agent_files 60)
quorell_fuzz_seeds(fuzz_agent_files FILES @DEFAULT_FILES@/*.dat @DEFAULT_FILES@/*.adf)
