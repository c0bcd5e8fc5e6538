# Layers as build facts. Each folder is one static library, and a library sees only the
# layers it links: its headers reach the compiler through an include folder of its own that
# holds links to those headers alone, under the names the sources use ("board/CBloqDoc.h").
# A header of a layer a library does not link is simply not there for it, and Qt's headers
# are there only for the libraries that link Qt.

# Gives `target` (scope PUBLIC or INTERFACE) an include folder holding the headers of
# `folder` (that folder only, not the ones below it: *.h, and the icon images *.xpm), or just
# the listed `FILES` of it.
function(morlisk_export_headers target scope folder)
    cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    if(ARG_FILES)
        list(TRANSFORM ARG_FILES PREPEND ${PROJECT_SOURCE_DIR}/${folder}/ OUTPUT_VARIABLE headers)
    else()
        file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h
            ${PROJECT_SOURCE_DIR}/${folder}/*.xpm)
    endif()
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS headers)
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} ${root})
endfunction()

# morlisk_layer(NAME FOLDER folder SOURCES ... SEES libraries...): the library of one layer,
# linking (and so seeing) exactly the libraries it may use.
function(morlisk_layer name)
    cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;SEES" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    morlisk_export_headers(${name} PUBLIC ${ARG_FOLDER})
    target_link_libraries(${name} PUBLIC ${ARG_SEES})
    set_property(GLOBAL APPEND PROPERTY MORLISK_LAYERS ${name})
    set_target_properties(${name} PROPERTIES MORLISK_SEES "${ARG_SEES}")
endfunction()

define_property(TARGET PROPERTY MORLISK_SEES
    BRIEF_DOCS "The libraries a layer may use"
    FULL_DOCS "The libraries a layer links, and so the only headers its sources can include.")
