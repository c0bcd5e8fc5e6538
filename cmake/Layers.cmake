# Layers as build facts. Each folder is one static library, and a library sees only the
# layers it links: its headers reach the compiler through an include folder of its own that
# holds links to those headers alone, under the names the sources use ("board/CBloqDoc.h").
# A header of a layer a library does not link is simply not there for it, and Qt's headers
# are there only for the libraries that link Qt.

# Gives `target` (scope PUBLIC or INTERFACE) an include folder holding the headers of each
# folder named (that folder only, not the ones below it: *.h, and the icon images *.xpm), or
# just the listed `FILES` of the one folder.
function(morlisk_export_headers target scope)
    cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(REMOVE_RECURSE ${root})
    foreach(folder IN LISTS ARG_UNPARSED_ARGUMENTS)
        if(ARG_FILES)
            list(TRANSFORM ARG_FILES PREPEND ${PROJECT_SOURCE_DIR}/${folder}/ OUTPUT_VARIABLE headers)
        else()
            file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h
                ${PROJECT_SOURCE_DIR}/${folder}/*.xpm)
        endif()
        file(MAKE_DIRECTORY ${root}/${folder})
        foreach(header IN LISTS headers)
            get_filename_component(name ${header} NAME)
            file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
        endforeach()
    endforeach()
    target_include_directories(${target} ${scope} ${root})
endfunction()

# The include folders alone do not stop a path that climbs out of them ("../app/CBloqApp.h"),
# nor one from the root: once `target` is compiled, every file its compiler read is checked
# against what its include folders offer (cmake/CheckFence.cmake). The folders named hold its
# own sources. The check is part of ALL unless EXCLUDE_FROM_ALL is given; its target is
# `target`_fence.
function(morlisk_fence target)
    cmake_parse_arguments(ARG "EXCLUDE_FROM_ALL" "" "" ${ARGN})
    list(TRANSFORM ARG_UNPARSED_ARGUMENTS PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE folders)
    # Ninja deletes the depfiles once it has read them: each compile keeps a copy.
    get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
    if(NOT launcher)
        set(launcher)
    endif()
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
        sh ${PROJECT_SOURCE_DIR}/cmake/KeepDepfile.sh ${launcher})
    set(config ${PROJECT_BINARY_DIR}/fence/${target}.cmake)
    set(stamp ${PROJECT_BINARY_DIR}/fence/${target}.passed)
    file(GENERATE OUTPUT ${config} CONTENT "set(LAYER ${target})
set(FOLDERS [[${folders}]])
set(INCLUDES [[$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>]])
set(OBJECTS [[$<TARGET_OBJECTS:${target}>]])
")
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${stamp}
        COMMAND ${CMAKE_COMMAND} -DCONFIG=${config} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DBINARY_DIR=${PROJECT_BINARY_DIR} -DQT_HEADERS=${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS}
            -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckFence.cmake
        DEPENDS ${target} $<TARGET_OBJECTS:${target}> ${config}
            ${PROJECT_SOURCE_DIR}/cmake/CheckFence.cmake ${PROJECT_SOURCE_DIR}/cmake/KeepDepfile.sh
        COMMENT "Checking what ${target} includes" VERBATIM)
    if(ARG_EXCLUDE_FROM_ALL)
        add_custom_target(${target}_fence DEPENDS ${stamp})
    else()
        add_custom_target(${target}_fence ALL DEPENDS ${stamp})
    endif()
endfunction()

# morlisk_layer(NAME FOLDER folder | FOLDERS folders... SOURCES ... SEES libraries...): the
# library of one layer, linking (and so seeing) exactly the libraries it may use.
function(morlisk_layer name)
    cmake_parse_arguments(ARG "" "FOLDER" "FOLDERS;SOURCES;SEES" ${ARGN})
    list(APPEND ARG_FOLDERS ${ARG_FOLDER})
    add_library(${name} STATIC ${ARG_SOURCES})
    morlisk_export_headers(${name} PUBLIC ${ARG_FOLDERS})
    target_link_libraries(${name} PUBLIC ${ARG_SEES})
    set_property(GLOBAL APPEND PROPERTY MORLISK_LAYERS ${name})
    set_target_properties(${name} PROPERTIES MORLISK_SEES "${ARG_SEES}")
    morlisk_fence(${name} ${ARG_FOLDERS})
endfunction()

define_property(TARGET PROPERTY MORLISK_SEES
    BRIEF_DOCS "The libraries a layer may use"
    FULL_DOCS "The libraries a layer links, and so the only headers its sources can include.")
