# A layer is one target made of folders of src/. It sees its own folders and those of the layers below, through links
# in the build tree, so an include that points the wrong way does not compile. The same folders of tests/ are its tests.
function(vetaria_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "ON" "FOLDERS")
    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    foreach(folder ${LAYER_FOLDERS})
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${view}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS src/${folder}/*.cpp)
        list(APPEND sources ${found})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS tests/${folder}/*.cpp)
        list(APPEND tests ${found})
    endforeach()
    set_property(GLOBAL APPEND PROPERTY VETARIA_FOLDERS ${LAYER_FOLDERS})

    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    if(LAYER_ON)
        target_precompile_headers(${name} REUSE_FROM precompiled)
    else()
        # The engine has compiler options of its own.
        target_precompile_headers(${name} PRIVATE ${LIBRARY_HEADERS})
    endif()
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${LAYER_ON} fmt::fmt Threads::Threads)
    # Components register themselves and nothing names them, so the linker must keep every object.
    set_property(TARGET ${name} APPEND PROPERTY INTERFACE_LINK_LIBRARIES_DIRECT
        "$<FILTER:$<TARGET_OBJECTS:${name}>,EXCLUDE,gch>")
    target_link_libraries(game INTERFACE ${name})

    if(tests)
        add_executable(${name}_tests ${tests})
        target_link_libraries(${name}_tests PRIVATE ${name} test_support)
        add_dependencies(${name}_tests content)
        target_precompile_headers(${name}_tests REUSE_FROM test_support)
        target_compile_options(${name}_tests PRIVATE -O0)
        gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

# Every folder of src/Scripts that no layer has claimed is a department or stage: 08_Skin becomes the target "skin".
# A department that builds on another's steps names those departments' targets in a file "uses" in its folder, one a
# line; it then sees their folders and its tests and scenes have their components.
function(vetaria_departments)
    get_property(claimed GLOBAL PROPERTY VETARIA_FOLDERS)
    file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src src/Scripts/*_*)
    list(REMOVE_ITEM folders ${claimed})
    foreach(folder ${folders})
        string(REGEX REPLACE ".*_" "" name ${folder})
        string(TOLOWER ${name} name)
        vetaria_layer(${name} ${ARGN} FOLDERS ${folder})
        set(uses ${PROJECT_SOURCE_DIR}/src/${folder}/uses)
        if(EXISTS ${uses})
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${uses})
            file(STRINGS ${uses} others)
            target_link_libraries(${name} PUBLIC ${others})
        endif()
    endforeach()
endfunction()

# Every layer, for the programs that can open any scene.
add_library(game INTERFACE)

file(GLOB support CONFIGURE_DEPENDS tests/Support/*.cpp)
add_library(test_support STATIC ${support})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC engine GTest::gmock GTest::gtest_main cpp-httplib)
target_compile_options(test_support PRIVATE -O0)
target_precompile_headers(test_support PRIVATE ${LIBRARY_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
