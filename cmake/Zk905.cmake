# zk905_use_qt_pch(<target> <kind>)
# Qt's headers are parsed once per kind rather than in every source: the
# target reuses the precompiled header of its kind, built by a small target of
# its own. The kinds see different Qt modules, which changes what the headers
# hold: core (QtCore), widgets (QtWidgets), test and widgets_test (QtTest too).
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them.
function(zk905_use_qt_pch target kind)
    set(host zk905_pch_${kind})
    if(NOT TARGET ${host})
        set(headers_core <QtCore>)
        set(links_core Qt5::Core)
        set(headers_widgets <QtWidgets>)
        set(links_widgets Qt5::Widgets)
        set(headers_test <QtTest>)
        set(links_test Qt5::Test Qt5::Gui)
        set(headers_widgets_test <QtWidgets> <QtTest>)
        set(links_widgets_test Qt5::Test Qt5::Widgets)
        add_library(${host} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
        target_link_libraries(${host} PRIVATE ${links_${kind}})
        target_precompile_headers(${host} PRIVATE ${headers_${kind}})
        # Test programs are built without optimisation, their headers with
        # them: each is compiled for one run and spends it in the libraries
        # under test, which keep theirs. Their build takes a third less.
        if(kind MATCHES "test$")
            target_compile_options(${host} PRIVATE -O0)
        endif()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
    if(kind MATCHES "test$")
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()

# zk905_add_folder_library(NAME <target> LINKS <libs...>)
# Builds the static library of the calling source folder from every .cpp and
# .h in it (not main.cpp) and the designer forms its classes include.
function(zk905_add_folder_library)
    cmake_parse_arguments(ARG "" "NAME" "LINKS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(compiled ${sources})
    list(FILTER compiled INCLUDE REGEX "\\.cpp$")
    if(compiled)
        add_library(${ARG_NAME} STATIC ${sources})
        # A few sources are compiled at a time as one: Qt's templates and
        # inline functions are then instantiated (and instrumented, under the
        # sanitizers) once per batch rather than once per source, which halves
        # the libraries' build. -DZK905_UNITY_BUILD=OFF compiles each alone.
        set_target_properties(${ARG_NAME} PROPERTIES UNITY_BUILD ${ZK905_UNITY_BUILD})
        target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LINKS})
        if("Qt5::Widgets" IN_LIST ARG_LINKS)
            zk905_use_qt_pch(${ARG_NAME} widgets)
        else()
            zk905_use_qt_pch(${ARG_NAME} core)
        endif()
    else()
        # A folder that has no classes yet still gives its dependents a target.
        add_library(${ARG_NAME} INTERFACE)
        target_include_directories(${ARG_NAME} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${ARG_NAME} INTERFACE ${ARG_LINKS})
    endif()
endfunction()

# zk905_add_tests(FOLDER <dir> LINKS <libs...>)
# Every tst_*.cpp in the folder (a path under tests/, such as device/protocol)
# is one Qt Test executable, registered with CTest under the folder's label and
# its top folder's label, and run on the offscreen platform.
function(zk905_add_tests)
    cmake_parse_arguments(ARG "" "FOLDER" "LINKS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}/tst_*.cpp)
    # tests_<folder> builds just that folder's tests and tests_<top folder>
    # those of the whole layer.
    string(REPLACE "/" "_" folder_target tests_${ARG_FOLDER})
    string(REGEX REPLACE "/.*" "" top ${ARG_FOLDER})
    add_custom_target(${folder_target})
    if(NOT folder_target STREQUAL tests_${top})
        if(NOT TARGET tests_${top})
            add_custom_target(tests_${top})
        endif()
        add_dependencies(tests_${top} ${folder_target})
    endif()
    foreach(test_source ${tests})
        get_filename_component(test_name ${test_source} NAME_WE)
        add_executable(${test_name} ${test_source})
        target_link_libraries(${test_name} PRIVATE ${ARG_LINKS} zk905_testsupport Qt5::Test)
        # A test's moc output is included by its source, which leaves the
        # target's mocs_compilation.cpp empty: loading Qt's precompiled
        # headers for it alone would cost a second a test.
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${test_name}_autogen/mocs_compilation.cpp
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        if(top MATCHES "^(controls|dialogs|mainwindow)$")
            zk905_use_qt_pch(${test_name} widgets_test)
        else()
            zk905_use_qt_pch(${test_name} test)
        endif()
        add_dependencies(${folder_target} ${test_name})
        add_test(NAME ${test_name} COMMAND ${test_name})
        set_tests_properties(${test_name} PROPERTIES
            LABELS "${top};${ARG_FOLDER}"
            TIMEOUT 300
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
        # A window test builds a window a row and takes ten times longer than
        # the others: on a fresh run, with no times recorded, ctest starts
        # these first and lets the quick ones fill the cores at the end.
        if(top STREQUAL "mainwindow")
            set_tests_properties(${test_name} PROPERTIES COST 20)
        endif()
        if(ZK905_THREAD_SANITIZE)
            set_property(TEST ${test_name} APPEND PROPERTY ENVIRONMENT
                "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp:ignore_noninstrumented_modules=1")
        endif()
    endforeach()
endfunction()

# zk905_without_instrumentation(<targets...>)
# Programs that the tests only build (benchmarks, tools run by hand) are
# compiled without the sanitizers' instrumentation, which would only slow
# their build; they still link the instrumented libraries and their runtime.
function(zk905_without_instrumentation)
    if(ZK905_SANITIZE)
        foreach(target ${ARGN})
            target_compile_options(${target} PRIVATE -fno-sanitize=all)
        endforeach()
    endif()
endfunction()
