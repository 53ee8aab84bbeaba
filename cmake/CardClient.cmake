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
    cardclient_precompile(${name} std)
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

# The libraries from the UI framework up, and the client's own: a test binary on one of them loads through
# the UI framework's loader.
set(CARDCLIENT_UI_LEVEL_LIBRARIES ui app assets battle_view cards shop pvp pve social guild rewards tutorial updater
    sdk cardclient_app)

# The libraries from the battle rules up: a test binary on one of them reads the battle services.
set(CARDCLIENT_BATTLE_LEVEL_LIBRARIES battle_rules battle app assets battle_view cards shop pvp pve social guild rewards
    tutorial updater sdk cardclient_app cardclient_battle_test_support)

# cardclient_test_runtime_doubles(TARGET dep...): every test of the binary starts on the tests' doubles of the
# slots its libraries read before their owners are installed.
function(cardclient_test_runtime_doubles target)
    set(ui OFF)
    set(battle OFF)
    foreach(dep IN LISTS ARGN)
        if(dep IN_LIST CARDCLIENT_UI_LEVEL_LIBRARIES)
            set(ui ON)
        endif()
        if(dep IN_LIST CARDCLIENT_BATTLE_LEVEL_LIBRARIES)
            set(battle ON)
        endif()
    endforeach()
    set(sources)
    if(ui)
        list(APPEND sources ${CMAKE_SOURCE_DIR}/tests/support/UiTestRuntime.cpp)
    endif()
    if(battle)
        list(APPEND sources ${CMAKE_SOURCE_DIR}/tests/support/BattleTestRuntime.cpp)
    endif()
    if(sources)
        target_sources(${target} PRIVATE ${sources})
        set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
endfunction()

# cardclient_test_link(TESTS LIB...)
# Links libraries into a library's test binary TESTS, in the order given: test kits of tests/support or a
# layer's library (one defined further down the tree too: link names are resolved when the build is
# generated). Nothing when the tree builds no such binary.
function(cardclient_test_link tests)
    if(TARGET ${tests})
        target_link_libraries(${tests} PRIVATE ${ARGN})
    endif()
endfunction()

# cardclient_test_local_server(TESTS)
# The test binary TESTS starts the built local game server: CARDSERVER_LOCAL_PATH names it, and the binary
# waits for it. Nothing without the binary or the server.
function(cardclient_test_local_server tests)
    if(TARGET ${tests} AND TARGET cardserver-local)
        target_compile_definitions(${tests} PRIVATE CARDSERVER_LOCAL_PATH="$<TARGET_FILE:cardserver-local>")
        add_dependencies(${tests} cardserver-local)
    endif()
endfunction()

# cardclient_test_server_scripts(TESTS)
# The test binary TESTS plays the local game server's shipped scripts: CARDCLIENT_SERVER_SCRIPTS_DIR names
# their folder.
function(cardclient_test_server_scripts tests)
    if(TARGET ${tests})
        target_compile_definitions(${tests} PRIVATE CARDCLIENT_SERVER_SCRIPTS_DIR="${CMAKE_SOURCE_DIR}/data/samples/server")
    endif()
endfunction()

# cardclient_test_content(TESTS)
# The test binary TESTS reads the default content written beside the build (tables and game data files):
# CARDCLIENT_TEST_CONTENT names it, and the binary waits for the two targets that write it. Both are defined
# by tools/, which comes later; dependencies may name later targets.
function(cardclient_test_content tests)
    if(TARGET ${tests})
        target_compile_definitions(${tests} PRIVATE CARDCLIENT_TEST_CONTENT="${CMAKE_BINARY_DIR}/data")
        add_dependencies(${tests} cardclient_tables cardclient_gamedata)
    endif()
endfunction()

# cardclient_test(NAME SOURCES f... DEPS d... [LABELS l...])
# A GoogleTest binary linked with the shared test main; each test case becomes a ctest test.
function(cardclient_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    # A binary above the UI framework gets the tests' catalogue loader for every test (the start-up's loader
    # is the asset layer's), one on the battle rules their neutral battle services (the start-up's come with
    # the app).
    cardclient_test_runtime_doubles(${name} ${ARG_DEPS})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} cardclient_test_main)
    cardclient_precompile(${name} test)
    # Test sources take the tree's batch size, as the libraries do: above the engine a test batch spends much
    # of its compile on the shared headers (the engine's objects, the app, the tables) and the templates they
    # instantiate, once per batch. Under ASan one batch of 16 guild tests takes 26 % less CPU than the same
    # sources in two of 8, the ui tests 8 %. A library that needs smaller test batches for memory says so
    # after (cardclient_unity_batch).
    set_property(TARGET ${name} PROPERTY JOB_POOL_COMPILE cardclient_heavy_compile)
    # ctest runs every case as a process of its own, thousands of starts a run. Under ASan a position-independent
    # test binary spends a third of its start relocating its vtables and the sanitizer's global descriptors
    # (0.16 against 0.11 s a start); linked position-dependent it starts with none to do.
    if(CARDCLIENT_SANITIZE STREQUAL "asan")
        target_link_options(${name} PRIVATE -no-pie)
    endif()
    # One label per binary: lists do not survive the discovery step's property parsing.
    set(labels "unit")
    if(ARG_LABELS)
        list(GET ARG_LABELS 0 labels)
    endif()
    # The ThreadSanitizer tree builds the thread-labelled binaries alone (target cardclient_thread_tests).
    # A threaded case can play a whole loopback battle frame by frame: under ThreadSanitizer on a machine
    # whose every core is busy that took 65 to 120 s, so those cases get more room than the 120 s of the rest.
    set(timeout 120)
    if(labels STREQUAL "thread")
        set_property(GLOBAL APPEND PROPERTY CARDCLIENT_THREAD_TESTS ${name})
        set(timeout 300)
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS "${labels}" TIMEOUT ${timeout}
        DISCOVERY_MODE PRE_TEST)
endfunction()

# The headers every compile of a kind parses before its own: standard headers and, for the tests, GoogleTest.
# Only headers from outside the project: they are self-contained and mean the same wherever they come first,
# and a source still includes what it uses. A header of the project's own levels (the engine's objects, the
# app, the tables) made a guild batch slower, not faster, under g++ (a 450 MB header to load into each
# compile, 35 s to make), and would put one library's declarations into every source of the others.
set(CARDCLIENT_PCH_std
    <algorithm> <array> <atomic> <chrono> <cmath> <cstddef> <cstdint> <exception> <filesystem> <fstream>
    <functional> <limits> <map> <memory> <mutex> <optional> <set> <span> <stdexcept> <string> <string_view>
    <thread> <type_traits> <utility> <vector>)
set(CARDCLIENT_PCH_test ${CARDCLIENT_PCH_std} <gtest/gtest.h>)

# cardclient_precompile(TARGET std|test)
# The target compiles with the precompiled headers of its kind. Each kind is made once per tree, by its owner
# (engine_core for the libraries, cardclient_test_main for the test binaries: every target of the kind links
# it, so the owner's defines and options are the common ones), and reused by every other target of the kind.
# The compiler checks a reused header against each compile's options and defines (g++ through -Winvalid-pch,
# an error under CARDCLIENT_WERROR; clang refuses a mismatched one), so a target whose options differ fails
# loudly rather than compiling differently.
function(cardclient_precompile target kind)
    if(NOT CARDCLIENT_PCH)
        return()
    endif()
    if(kind STREQUAL "std")
        set(owner engine_core)
    else()
        set(owner cardclient_test_main)
    endif()
    if(target STREQUAL owner)
        target_precompile_headers(${target} PRIVATE ${CARDCLIENT_PCH_${kind}})
        # The compiler cache can keep clang's precompiled header only without its time stamp (gcc's has none).
        if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
            target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
        endif()
    else()
        target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
endfunction()

# cardclient_benchmark(NAME SOURCES f... DEPS d...)
function(cardclient_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
    set_property(GLOBAL APPEND PROPERTY CARDCLIENT_BENCHMARKS ${name})
endfunction()

# cardclient_protos(TARGET GLOB pattern IMPORT_DIRS dir... [PUBLIC_OUT] [PUBLIC_INCLUDES dir...] [OUT_VAR var])
# The target's .proto files matching the pattern, generated by protoc at build time into generated/TARGET/ and
# compiled into it, with the protobuf runtime. generated/ is a public include path, so the files are included
# under their folder ("config/proto/GameData.pb.h"); generated/TARGET/ is a private one (the generated sources
# include "proto/...") unless PUBLIC_OUT makes it public. OUT_VAR receives the generated sources.
function(cardclient_protos target)
    cmake_parse_arguments(ARG "PUBLIC_OUT" "GLOB;OUT_VAR" "IMPORT_DIRS;PUBLIC_INCLUDES" ${ARGN})
    file(GLOB protos CONFIGURE_DEPENDS ${ARG_GLOB})
    if(NOT protos)
        return()
    endif()
    set(out_dir ${CMAKE_BINARY_DIR}/generated/${target})
    target_sources(${target} PRIVATE ${protos})
    protobuf_generate(TARGET ${target} LANGUAGE cpp OUT_VAR generated_sources
        IMPORT_DIRS ${ARG_IMPORT_DIRS}
        PROTOC_OUT_DIR ${out_dir})
    if(ARG_PUBLIC_OUT)
        target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/generated ${out_dir} ${ARG_PUBLIC_INCLUDES})
    else()
        target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/generated ${ARG_PUBLIC_INCLUDES}
                                   PRIVATE ${out_dir})
    endif()
    target_link_libraries(${target} PUBLIC protobuf::libprotobuf)
    if(ARG_OUT_VAR)
        set(${ARG_OUT_VAR} ${generated_sources} PARENT_SCOPE)
    endif()
endfunction()

# cardclient_unity_batch(SIZE target...)
# At most SIZE sources per unity batch for these targets, whatever the tree's batch size. For libraries whose
# sources are heavy on their own (each instantiates whole table readers or message classes) a larger batch
# saves no compile time and only adds memory per compile.
function(cardclient_unity_batch size)
    foreach(t IN LISTS ARGN)
        if(TARGET ${t})
            get_target_property(current ${t} UNITY_BUILD_BATCH_SIZE)
            if(NOT current OR current EQUAL 0 OR current GREATER size)
                set_target_properties(${t} PROPERTIES UNITY_BUILD_BATCH_SIZE ${size})
            endif()
        endif()
    endforeach()
endfunction()

# cardclient_build_sets()
# Two aggregate targets, so that a tree builds only what it runs: cardclient_thread_tests (every
# thread-labelled test binary and what it needs) and cardclient_release_set (the client, the local game
# server, the tools and the benchmarks, without the unit-test binaries).
function(cardclient_build_sets)
    get_property(thread_tests GLOBAL PROPERTY CARDCLIENT_THREAD_TESTS)
    add_custom_target(cardclient_thread_tests)
    if(thread_tests)
        add_dependencies(cardclient_thread_tests ${thread_tests})
    endif()
    # The threaded tests read the shipped content beside the build (the UI templates): a tree that builds
    # only them needs it copied too.
    if(TARGET cardclient_data)
        add_dependencies(cardclient_thread_tests cardclient_data)
    endif()
    get_property(benchmarks GLOBAL PROPERTY CARDCLIENT_BENCHMARKS)
    add_custom_target(cardclient_release_set)
    foreach(t cardclient cardserver-local cardupdate-local updatepack tablegen datagen battlesim cardclient_data cardclient_tables
              cardclient_gamedata ${benchmarks})
        if(TARGET ${t})
            get_target_property(excluded ${t} EXCLUDE_FROM_ALL)
            if(NOT excluded)
                add_dependencies(cardclient_release_set ${t})
            endif()
        endif()
    endforeach()
endfunction()
