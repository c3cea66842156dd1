quorell_add_fuzzer(fuzz_protocol_replies
  SOURCES ${CMAKE_SOURCE_DIR}/tests/settings/link/protocol/fuzz_protocol_replies.cpp
  LIBS tarnel_protocol)
quorell_fuzz_budget(fuzz_protocol_replies 60)
quorell_fuzz_seeds(fuzz_protocol_replies FILES ${CMAKE_SOURCE_DIR}/data/ini/model.dat
                                               @DEFAULT_FILES@/*.dat
                                               @REPLY_SEEDS@/fuzz_protocol_replies/*)

quorell_add_fuzzer(fuzz_reader_session
  SOURCES ${CMAKE_SOURCE_DIR}/tests/settings/link/protocol/fuzz_reader_session.cpp
          ${CMAKE_SOURCE_DIR}/tests/settings/link/protocol/reader_session_drive.cpp
  LIBS tarnel_commands)
quorell_fuzz_budget(fuzz_reader_session 60)
quorell_fuzz_seeds(fuzz_reader_session FILES @REPLY_SEEDS@/fuzz_reader_session/*)
