# Shared settings for every target of the project.
function(ry_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                             -Wold-style-cast -Woverloaded-virtual)
    if(RY_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# ry_library(NAME SOURCES... [DEPENDS targets...]): a static library of the folder it is declared
# in. Its users see the headers of that folder (as "<folder>/X.h") and of the libraries it depends
# on, nothing else, so an include of a layer the library does not build on fails to compile.
function(ry_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    ry_target_defaults(${name})
endfunction()

# ry_test(NAME SOURCES... [DEPENDS targets...]): a GoogleTest executable registered with CTest.
function(ry_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} ry_test_support GTest::gtest GTest::gmock
                                          GTest::gtest_main)
    ry_target_defaults(${name})
    gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_BINARY_DIR} DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT
                         "RY_ASSETS_DIR=${PROJECT_SOURCE_DIR}/assets;SDL_AUDIODRIVER=dummy")
endfunction()

# ry_benchmark(NAME SOURCES... [DEPENDS targets...])
function(ry_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark benchmark::benchmark_main)
    ry_target_defaults(${name})
endfunction()
