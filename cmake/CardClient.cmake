# Helpers shared by the libraries, the tests and the benchmarks.

# cardclient_library(NAME DIRS dir... DEPS dep...)
# A static library from every .cpp under the given folders (below src/), tests excluded: *_test.cpp go to
# NAME_tests, *_thread_test.cpp to NAME_thread_tests (label thread), *_fuzz_test.cpp to NAME_fuzz_tests
# (label fuzz).
function(cardclient_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
    set(sources)
    set(tests)
    set(thread_tests)
    set(fuzz_tests)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
        foreach(f IN LISTS found)
            if(f MATCHES "_thread_test\\.cpp$")
                list(APPEND thread_tests ${f})
            elseif(f MATCHES "_fuzz_test\\.cpp$")
                list(APPEND fuzz_tests ${f})
            elseif(f MATCHES "_test\\.cpp$")
                list(APPEND tests ${f})
            else()
                list(APPEND sources ${f})
            endif()
        endforeach()
    endforeach()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC cardclient_options ${ARG_DEPS})
    if(tests)
        cardclient_test(${name}_tests SOURCES ${tests} DEPS ${name})
    endif()
    if(thread_tests)
        cardclient_test(${name}_thread_tests SOURCES ${thread_tests} DEPS ${name} LABELS thread)
    endif()
    if(fuzz_tests)
        cardclient_test(${name}_fuzz_tests SOURCES ${fuzz_tests} DEPS ${name} LABELS fuzz)
    endif()
endfunction()

# cardclient_test(NAME SOURCES f... DEPS d... [LABELS l...])
# A GoogleTest binary linked with the shared test main; each test case becomes a ctest test.
function(cardclient_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} cardclient_test_main)
    # One label per binary: lists do not survive the discovery step's property parsing.
    set(labels "unit")
    if(ARG_LABELS)
        list(GET ARG_LABELS 0 labels)
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS "${labels}" TIMEOUT 120
        DISCOVERY_MODE PRE_TEST)
endfunction()

# cardclient_benchmark(NAME SOURCES f... DEPS d...)
function(cardclient_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
    set_property(GLOBAL APPEND PROPERTY CARDCLIENT_BENCHMARKS ${name})
endfunction()
