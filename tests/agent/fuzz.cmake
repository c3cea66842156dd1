quorell_add_fuzzer(fuzz_agent_replies
  SOURCES ${CMAKE_SOURCE_DIR}/tests/agent/fuzz_agent_replies.cpp
  LIBS voskel_core)
quorell_fuzz_budget(fuzz_agent_replies 60)
quorell_add_fuzzer(fuzz_agent_files
  SOURCES ${CMAKE_SOURCE_DIR}/tests/agent/fuzz_agent_files.cpp
  LIBS voskel_core)
# Every input goes through a file and three readers: tens of executions a
# second under the sanitizers.
quorell_fuzz_budget(fuzz_agent_files 60 RUNS 5000)
quorell_fuzz_seeds(fuzz_agent_files FILES @DEFAULT_FILES@/*.dat @DEFAULT_FILES@/*.adf)
