# Sanitizer and fuzzing builds, each in a build folder of its own (see test.sh and tools/fuzz.sh).
#   VELMORA_SANITIZE  everything built with AddressSanitizer (leak checking on) and
#                     UndefinedBehaviorSanitizer; any report ends the process with a failure.
#   VELMORA_FUZZ      the libFuzzer targets under Fuzz/ (clang only), with the same sanitizers and
#                     the coverage instrumentation the fuzzer steers by.
option(VELMORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VELMORA_FUZZ "Build the libFuzzer targets (clang; implies VELMORA_SANITIZE)" OFF)

# The environment every sanitized test and fuzz run gets; empty in an ordinary build.
set(VELMORA_SANITIZER_ENVIRONMENT "")

if(VELMORA_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "VELMORA_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

if(VELMORA_SANITIZE OR VELMORA_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC's flow analysis warns of uninitialised reads that the sanitizers' code paths only seem to make.
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
  if(VELMORA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
  # Leaks inside third-party libraries (not ours) are listed in this file, narrowly.
  set(suppressions ${PROJECT_SOURCE_DIR}/tools/lsan-suppressions.txt)
  # A smaller quarantine of freed memory than the default 256 MiB: with many small allocations its
  # overhead alone grew a long fuzz run past its memory limit.
  set(VELMORA_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:quarantine_size_mb=64"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    "LSAN_OPTIONS=suppressions=${suppressions}:print_suppressions=0")
endif()
