# Sources are picked up by folder, so adding a file never needs a build-file edit.

set(VELMORA_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# A static library of every .cpp/.h under DIR; an INTERFACE stand-in while DIR is still empty.
function(velmora_folder_library name dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  file(GLOB_RECURSE compiled CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(compiled)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${dir})
    target_compile_options(${name} PRIVATE ${VELMORA_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${dir})
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# One test executable per tst_*.cpp in DIR, registered with CTest and run headless.
function(velmora_folder_tests dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/tst_*.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${dir}/support/*.cpp ${dir}/support/*.h)
  file(GLOB support_compiled CONFIGURE_DEPENDS ${dir}/support/*.cpp)
  # The suite's shared fixtures and fakes are compiled once, into one library every test links.
  get_filename_component(suite ${dir} NAME)
  set(support_target ${suite}Support)
  if(support_compiled)
    add_library(${support_target} STATIC ${support})
    set(scope PUBLIC)
  else()
    add_library(${support_target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${support_target} ${scope} ${dir} ${dir}/support)
  target_compile_definitions(${support_target} ${scope}
    VELMORA_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/Tests/Fixtures"
    VELMORA_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  target_link_libraries(${support_target} ${scope} ${ARG_LINK} Qt6::Test)
  set(test_environment QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8 ${VELMORA_SANITIZER_ENVIRONMENT})
  foreach(test_source ${tests})
    get_filename_component(test_name ${test_source} NAME_WE)
    add_executable(${test_name} ${test_source})
    target_compile_options(${test_name} PRIVATE ${VELMORA_WARNINGS})
    target_link_libraries(${test_name} PRIVATE ${support_target})
    add_test(NAME ${test_name} COMMAND ${test_name})
    set_tests_properties(${test_name} PROPERTIES
      ENVIRONMENT "${test_environment}"
      TIMEOUT 120)
  endforeach()
endfunction()

# One benchmark executable per bench_*.cpp in DIR; built with the project, never run by CTest.
function(velmora_folder_benchmarks dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB benches CONFIGURE_DEPENDS ${dir}/bench_*.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${dir}/support/*.cpp ${dir}/support/*.h)
  foreach(bench_source ${benches})
    get_filename_component(bench_name ${bench_source} NAME_WE)
    add_executable(${bench_name} ${bench_source} ${support})
    target_include_directories(${bench_name} PRIVATE ${dir}/support)
    target_link_libraries(${bench_name} PRIVATE ${ARG_LINK})
  endforeach()
endfunction()

# One libFuzzer executable per fuzz_*.cpp in DIR, sharing DIR/support; tools/fuzz.sh runs them
# over their seed corpora in DIR/corpus/<name>.
function(velmora_folder_fuzzers dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB fuzzers CONFIGURE_DEPENDS ${dir}/fuzz_*.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${dir}/support/*.cpp ${dir}/support/*.h)
  # An object library, so that the fuzzer's weakly referenced initialisation hook is linked in.
  add_library(VelmoraFuzzSupport OBJECT ${support})
  target_include_directories(VelmoraFuzzSupport PUBLIC ${dir}/support)
  target_compile_options(VelmoraFuzzSupport PRIVATE ${VELMORA_WARNINGS})
  target_link_libraries(VelmoraFuzzSupport PUBLIC ${ARG_LINK})
  set(names)
  foreach(fuzzer_source ${fuzzers})
    get_filename_component(fuzzer_name ${fuzzer_source} NAME_WE)
    add_executable(${fuzzer_name} ${fuzzer_source})
    target_compile_options(${fuzzer_name} PRIVATE ${VELMORA_WARNINGS})
    target_link_libraries(${fuzzer_name} PRIVATE VelmoraFuzzSupport)
    target_link_options(${fuzzer_name} PRIVATE -fsanitize=fuzzer)
    list(APPEND names ${fuzzer_name})
  endforeach()
  # What tools/fuzz.sh reads: the targets, and the sanitizer environment their runs need.
  list(JOIN names " " names_line)
  list(JOIN VELMORA_SANITIZER_ENVIRONMENT "\n" environment_lines)
  file(WRITE ${CMAKE_BINARY_DIR}/fuzzers.txt "${names_line}\n")
  file(WRITE ${CMAKE_BINARY_DIR}/sanitizer.env "${environment_lines}\n")
endfunction()
