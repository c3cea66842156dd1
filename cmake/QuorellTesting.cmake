include(GoogleTest)

# Tests never touch the real home: every test runs with its own data and
# runtime folders under the build tree, and windows draw offscreen.
set(QUORELL_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
# A locale with a decimal comma, generated into the build tree, for the tests
# that prove number texts ignore the process locale (see
# tests/support/comma_locale.h).
set(QUORELL_TEST_LOCALE_DIR ${CMAKE_BINARY_DIR}/test-locales)
if(NOT EXISTS ${QUORELL_TEST_LOCALE_DIR}/de_DE.UTF-8)
  find_program(QUORELL_LOCALEDEF localedef)
  if(QUORELL_LOCALEDEF)
    file(MAKE_DIRECTORY ${QUORELL_TEST_LOCALE_DIR})
    execute_process(COMMAND ${QUORELL_LOCALEDEF} -i de_DE -f UTF-8
                            ${QUORELL_TEST_LOCALE_DIR}/de_DE.UTF-8 OUTPUT_QUIET ERROR_QUIET)
  endif()
endif()
set(QUORELL_TEST_ENV
    QT_QPA_PLATFORM=offscreen
    QUORELL_TEST_LOCALE_DIR=${QUORELL_TEST_LOCALE_DIR}
    HOME=${QUORELL_TEST_HOME}
    XDG_DATA_HOME=${QUORELL_TEST_HOME}/data
    XDG_CONFIG_HOME=${QUORELL_TEST_HOME}/config
    XDG_RUNTIME_DIR=${QUORELL_TEST_HOME}/run
    QUORELL_SOURCE_DIR=${CMAKE_SOURCE_DIR}
    QUORELL_BIN_DIR=${QUORELL_BIN_DIR}
    QUORELL_TEST_ARTIFACTS=${CMAKE_BINARY_DIR}/test-artifacts)
# Every test runs with a temporary folder of its own under the build tree and
# fails when it leaves anything there (a test killed on its time-out leaves
# its folder here, never in the system's).
set(QUORELL_TEST_TMP_ROOT ${CMAKE_BINARY_DIR}/test-tmp)
set(QUORELL_TEST_RUNNER ${CMAKE_SOURCE_DIR}/tests/support/run_in_own_temp.sh
                        ${QUORELL_TEST_TMP_ROOT})
file(MAKE_DIRECTORY ${QUORELL_TEST_HOME}/data ${QUORELL_TEST_HOME}/config)
# Pictures the window tests render (screenshots to look at).
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-artifacts)
# The runtime folder must be private to the user.
file(MAKE_DIRECTORY ${QUORELL_TEST_HOME}/run)
file(CHMOD ${QUORELL_TEST_HOME}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Test helpers that many test programs list (rigs, fixtures, sample readers)
# are compiled once, each into an object library of its own that every program
# listing the file links instead. Their definitions are the same fixed paths
# every such program sets.
set(QUORELL_SHARED_TEST_SOURCES
    tests/settings/window/program_folder.cpp
    tests/settings/window/model_launch.cpp
    tests/settings/window/window_rig.cpp
    tests/settings/window/model_records.cpp
    tests/settings/window/pdf_support.cpp
    tests/settings/window/docx_support.cpp
    tests/settings/link/protocol/session_fixture.cpp
    tests/settings/link/protocol/sound_rig.cpp
    tests/settings/link/protocol/model_pty_rig.cpp
    tests/settings/link/protocol/reply_recorder.cpp
    tests/settings/link/protocol/reader_session_drive.cpp
    tests/settings/core/image/codec_fixture.cpp
    tests/settings/core/image/family_a/a_samples.cpp
    tests/settings/report/listing_test_support.cpp
    tests/settings/report/headless_test_support.cpp
    tests/settings/pages/page_bench_support.cpp
    tests/support/layout_fit.cpp
    tests/support/family_samples.cpp
    tests/support/fixture_texts.cpp
    tests/support/failing_folders.cpp)
set(QUORELL_SHARED_TEST_DEFINITIONS
    QUORELL_SOURCE_DIR_FALLBACK="${CMAKE_SOURCE_DIR}"
    TARNEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    QUORELL_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
    QUORELL_TEST_LOCALE_DIR_DEFAULT="${QUORELL_TEST_LOCALE_DIR}")

# quorell_split_shared_test_sources(<sources var> <objects var> <libs> [QT]):
# takes the shared helpers out of a program's sources and names their object
# libraries instead, creating each the first time (with the libraries of its
# first program for the headers it needs).
function(quorell_split_shared_test_sources sources_var objects_var libs)
  set(kept "")
  set(objects "")
  foreach(source IN LISTS ${sources_var})
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${path})
    if(NOT rel IN_LIST QUORELL_SHARED_TEST_SOURCES)
      list(APPEND kept ${source})
      continue()
    endif()
    string(REGEX REPLACE "[/.]" "_" objects_target "shared_${rel}")
    if(NOT TARGET ${objects_target})
      add_library(${objects_target} OBJECT ${path})
      target_include_directories(${objects_target} PRIVATE ${CMAKE_SOURCE_DIR})
      target_link_libraries(${objects_target} PRIVATE ${libs} GTest::gmock GTest::gtest)
      if(ARGN STREQUAL "QT")
        target_link_libraries(${objects_target} PRIVATE Qt6::Widgets Qt6::Test)
      endif()
      target_compile_definitions(${objects_target} PRIVATE ${QUORELL_SHARED_TEST_DEFINITIONS})
      quorell_test_weight(${objects_target})
    endif()
    list(APPEND objects ${objects_target})
  endforeach()
  set(${sources_var} ${kept} PARENT_SCOPE)
  set(${objects_var} ${objects} PARENT_SCOPE)
endfunction()

# quorell_add_gtest(<name> SOURCES ... [LIBS ...] [LABELS ...] [QT])
# QT: the test gets a QApplication (offscreen) before the tests run.
# LABELS: CTest labels of every test the program holds (`ctest -L soak`).
function(quorell_add_gtest name)
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS;LABELS" ${ARGN})
  set(qt_flag "")
  if(T_QT)
    set(qt_flag QT)
  endif()
  quorell_split_shared_test_sources(T_SOURCES shared_objects "${T_LIBS}" ${qt_flag})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${shared_objects})
  quorell_test_weight(${name})
  if(T_QT)
    target_link_libraries(${name} PRIVATE quorell_gtest_qt_main Qt6::Test
                                          ${T_LIBS})
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main ${T_LIBS})
  endif()
  target_link_libraries(${name} PRIVATE GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
                             QUORELL_TEST_LOCALE_DIR_DEFAULT="${QUORELL_TEST_LOCALE_DIR}")
  # The environment goes through the runner (as `env` takes it) so that
  # discovery and every run see all of it (a list-valued ENVIRONMENT property
  # keeps only its first entry through test discovery).
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
                                            "${QUORELL_TEST_RUNNER};${QUORELL_TEST_ENV}")
  set(properties TIMEOUT 300)
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  # CTest lists every program's tests before a run; one listing that runs out
  # of its limit leaves the whole run without tests. Listing starts no
  # application (see tests/support/gtest_qt_main.cpp) and takes a fraction
  # of a second: the limit only stops a program that hangs.
  gtest_discover_tests(
    ${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 300
    WORKING_DIRECTORY ${QUORELL_BIN_DIR}
    PROPERTIES ${properties})
endfunction()

# quorell_add_benchmark(<name> SOURCES ... [LIBS ...] [DEFINITIONS ...]
#                       [DEPENDS ...]) - a benchmark program;
# CTest runs it once in its quick mode (one repetition, one iteration where it
# fixes more; see tests/support/benchmark_quick.h), so a benchmark that cannot
# run fails the suite. Everything about the target goes through here, as
# without QUORELL_BENCHMARKS there is no target to name.
function(quorell_add_benchmark name)
  if(NOT QUORELL_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS;DEFINITIONS;DEPENDS" ${ARGN})
  quorell_split_shared_test_sources(B_SOURCES shared_objects "${B_LIBS}")
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark_main ${B_LIBS} ${shared_objects})
  if(B_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${B_DEFINITIONS})
  endif()
  if(B_DEPENDS)
    add_dependencies(${name} ${B_DEPENDS})
  endif()
  quorell_test_weight(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  add_test(NAME ${name}.quick
           COMMAND ${QUORELL_TEST_RUNNER} ${QUORELL_TEST_ENV} QUORELL_BENCHMARK_QUICK=1
                   $<TARGET_FILE:${name}>
                   --benchmark_min_time=0
           WORKING_DIRECTORY ${QUORELL_BIN_DIR})
  # A benchmark that skips itself with an error still exits with 0.
  set_tests_properties(${name}.quick PROPERTIES TIMEOUT 300 LABELS benchmark
                                                FAIL_REGULAR_EXPRESSION "ERROR OCCURRED")
endfunction()

# quorell_add_fuzzer(<name> SOURCES ... [LIBS ...]) - libFuzzer target, built
# only in the fuzzing tree (QUORELL_FUZZERS=ON, clang, sanitizers on).
function(quorell_add_fuzzer name)
  if(NOT QUORELL_FUZZERS)
    return()
  endif()
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY QUORELL_FUZZER_TARGETS ${name})
  # The seed list scripts/fuzz.sh reads; the fuzzer's corpus folder beside
  # its area's fuzz.cmake comes first.
  file(WRITE ${QUORELL_BIN_DIR}/${name}.seeds "")
  if(IS_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/corpus/${name})
    file(APPEND ${QUORELL_BIN_DIR}/${name}.seeds "file - ${CMAKE_CURRENT_LIST_DIR}/corpus/${name}/*\n")
  endif()
endfunction()

# quorell_fuzz_seeds(<fuzzer> [PREFIX <hex>] [SETTING_IMAGE] FILES <glob>...):
# more seeds for the fuzzer's corpus, copied in by scripts/fuzz.sh before it
# runs: each file whole, or with SETTING_IMAGE the bytes its Data lines hold,
# after the PREFIX bytes. @DEFAULT_FILES@ stands for the folder of default
# setting files the regular build writes, @REPLY_SEEDS@ for the folder of the
# simulated reader's recorded replies (reader_reply_seeds).
function(quorell_fuzz_seeds name)
  if(NOT QUORELL_FUZZERS)
    return()
  endif()
  cmake_parse_arguments(S "SETTING_IMAGE" "PREFIX" "FILES" ${ARGN})
  set(kind file)
  if(S_SETTING_IMAGE)
    set(kind image)
  endif()
  if(NOT S_PREFIX)
    set(S_PREFIX -)
  endif()
  foreach(pattern IN LISTS S_FILES)
    file(APPEND ${QUORELL_BIN_DIR}/${name}.seeds "${kind} ${S_PREFIX} ${pattern}\n")
  endforeach()
endfunction()

# quorell_fuzz_budget(<fuzzer> <seconds> [RUNS <executions>]): how long
# scripts/fuzz.sh runs it at least, and how many executions it must have had
# at least (its default when RUNS is left out).
function(quorell_fuzz_budget name seconds)
  if(QUORELL_FUZZERS)
    cmake_parse_arguments(B "" "RUNS" "" ${ARGN})
    file(WRITE ${QUORELL_BIN_DIR}/${name}.seconds "${seconds}")
    if(B_RUNS)
      file(WRITE ${QUORELL_BIN_DIR}/${name}.runs "${B_RUNS}")
    else()
      file(REMOVE ${QUORELL_BIN_DIR}/${name}.runs)
    endif()
  endif()
endfunction()
