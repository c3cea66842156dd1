quorell_add_fuzzer(fuzz_xmodem_receive
  SOURCES ${CMAKE_SOURCE_DIR}/tests/settings/link/fuzz_xmodem_receive.cpp
  LIBS tarnel_link)
quorell_fuzz_budget(fuzz_xmodem_receive 60)
