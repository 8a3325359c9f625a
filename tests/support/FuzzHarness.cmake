# The fuzz targets' bodies and the bank invariants they check, as a library of
# their own: no gtest and no Qt, so both the libFuzzer programs (fuzz/) and the
# corpus replay test (tests/fuzz/) link it. Included from both folders; the
# guard makes it one target when both are built.
include_guard(GLOBAL)

add_library(fuzz_harness STATIC
  ${CMAKE_CURRENT_LIST_DIR}/BankInvariants.cpp ${CMAKE_CURRENT_LIST_DIR}/BankInvariants.h
  ${CMAKE_CURRENT_LIST_DIR}/FuzzHarness.cpp ${CMAKE_CURRENT_LIST_DIR}/FuzzHarness.h)
target_include_directories(fuzz_harness PUBLIC ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(fuzz_harness PRIVATE orba_core quizfile)
