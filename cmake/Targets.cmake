# The kinds of target that the project is made of.

# Parsing Qt's headers is most of the compile time, so all targets share two precompiled sets of them.
function(wendrix_add_precompiled_headers target module)
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE ${module})
    target_precompile_headers(${target} PRIVATE
        <QCoreApplication> <QDateTime> <QDebug> <QHash> <QMap> <QMetaObject> <QObject> <QPointer> <QSet> <QUrl>
        <QVariant> <algorithm> <cmath> <functional> <memory> <optional> <unordered_map> <variant> ${ARGN})
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

wendrix_add_precompiled_headers(wendrix_pch_core Qt6::Core)
wendrix_add_precompiled_headers(wendrix_pch_quick Qt6::Quick
    <QAbstractListModel> <QQmlEngine> <QQuickItem> <QQuickWindow> <QtQml/qqml.h>)

# wendrix_precompile(<target>), once the target's libraries are linked.
function(wendrix_precompile target)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if("Qt6::Quick" IN_LIST libraries)
        target_precompile_headers(${target} REUSE_FROM wendrix_pch_quick)
    else()
        target_precompile_headers(${target} REUSE_FROM wendrix_pch_core)
    endif()
endfunction()

# wendrix_add_library(<target> SOURCES <file>... [LINK <library>...])
function(wendrix_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    qt_add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Core ${arg_LINK})
    wendrix_precompile(${target})
endfunction()

# wendrix_add_qml_module(<target> URI <uri> [COMPILED] [SOURCES <file>...] [QML_FILES <file>...]
#                        [RESOURCES <file>...] [DEPENDENCIES <uri>...] [LINK <library>...])
# A program that loads the module links <target>plugin and adds the import path "qrc:/qt/qml".
function(wendrix_add_qml_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "COMPILED" "URI" "SOURCES;QML_FILES;RESOURCES;DEPENDENCIES;LINK")
    wendrix_add_library(${target} SOURCES ${arg_SOURCES} LINK Qt6::Quick ${arg_LINK})

    # The generated type registration includes each header by its bare name.
    foreach(source IN LISTS arg_SOURCES)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()

    # A module is flat however its files are sorted into folders, so each file sees the module's other types.
    foreach(file IN LISTS arg_QML_FILES)
        cmake_path(GET file FILENAME name)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()

    # The QML holds no rules, so compiling it to C++ costs build time and gains little, but where bindings
    # run for every row that scrolls or a search shows (COMPILED): there a binding run as script makes an
    # object of each text it reads, which the engine must collect, and a collection takes milliseconds.
    if(NOT arg_COMPILED)
        set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    endif()
    qt_add_qml_module(${target}
        URI ${arg_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        IMPORT_PATH ${QT_QML_OUTPUT_DIRECTORY}
        DEPENDENCIES QtQuick ${arg_DEPENDENCIES}
        QML_FILES ${arg_QML_FILES}
        RESOURCES ${arg_RESOURCES})
endfunction()

# Under the leak checker a program waits at exit until Qt's detached threads have ended (SettledExit.cpp).
if(WENDRIX_SANITIZE MATCHES "address")
    add_library(wendrix_settled_exit OBJECT ${PROJECT_SOURCE_DIR}/tests/support/SettledExit.cpp)
    set_target_properties(wendrix_settled_exit PROPERTIES AUTOMOC OFF)
    target_link_libraries(wendrix_settled_exit PRIVATE Qt6::Core)
endif()

# wendrix_settle_exit(<target>), for a program that the tests run.
function(wendrix_settle_exit target)
    if(TARGET wendrix_settled_exit)
        target_link_libraries(${target} PRIVATE wendrix_settled_exit)
    endif()
endfunction()

# wendrix_add_test(<file> LABEL <area> LINK <library>...)
# One program and one CTest test, both named after the file.
function(wendrix_add_test file)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "LINK")
    cmake_path(GET file STEM name)
    add_executable(${name} ${file})
    target_link_libraries(${name} PRIVATE Qt6::Test ${arg_LINK})
    wendrix_precompile(${name})
    wendrix_settle_exit(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/tests)
    add_test(NAME ${name} COMMAND ${name})
    set(environment "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;TZ=Europe/Berlin;LC_ALL=C.UTF-8")
    # A sanitized build runs several times slower: a test function that fills the device's budget needs more
    # than Qt Test's five minutes there.
    if(WENDRIX_SANITIZE)
        list(APPEND environment "QTEST_FUNCTION_TIMEOUT=1800000")
    endif()
    set_tests_properties(${name} PROPERTIES LABELS ${arg_LABEL} ENVIRONMENT "${environment}")
endfunction()
