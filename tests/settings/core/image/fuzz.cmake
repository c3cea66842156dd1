quorell_add_fuzzer(fuzz_param_image
  SOURCES ${CMAKE_SOURCE_DIR}/tests/settings/core/image/fuzz_param_image.cpp
          ${CMAKE_SOURCE_DIR}/tests/settings/core/image/codec_fixture.cpp
  LIBS tarnel_image)
quorell_fuzz_budget(fuzz_param_image 60)
# Family D: 193 image lines, every setting available, USB, no cradle.
quorell_fuzz_seeds(fuzz_param_image PREFIX 00c180000000 SETTING_IMAGE FILES @DEFAULT_FILES@/[NP]*.dat)
# Family A: 65 lines, every setting available, USB, the sample models.
quorell_fuzz_seeds(fuzz_param_image PREFIX 004180000002 SETTING_IMAGE FILES @DEFAULT_FILES@/[RWLZFH]*.dat)
# Family B: 65 lines, every setting available, USB, the sample models.
quorell_fuzz_seeds(fuzz_param_image PREFIX 004180000040 SETTING_IMAGE FILES @DEFAULT_FILES@/SQB*.dat)
