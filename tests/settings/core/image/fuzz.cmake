quorell_add_fuzzer(fuzz_param_image
  SOURCES ${CMAKE_SOURCE_DIR}/tests/settings/core/image/fuzz_param_image.cpp
          ${CMAKE_SOURCE_DIR}/tests/settings/core/image/codec_fixture.cpp
  LIBS tarnel_image)
quorell_fuzz_budget(fuzz_param_image 60)
