# The fuzzing build (COURSEPLAYER_FUZZ): clang's libFuzzer drives the harnesses of tests/fuzz,
# with AddressSanitizer and UndefinedBehaviorSanitizer on everything we compile, so a fault
# stops the run where it happens. Every file is instrumented for libFuzzer's coverage
# (fuzzer-no-link); only the harnesses link its main. The normal build never needs clang.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "COURSEPLAYER_FUZZ needs clang: configure with CXX=clang++ (scripts/fuzz does)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
  -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
