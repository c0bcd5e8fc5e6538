# Run as a script once a layer's objects are compiled: every file the compiler read for them
# (the copies of their depfiles, OBJECT.includes, list each one under the path it was found
# by) must be the layer's own or one its include folders offer. So an include fails the build
# however it is spelled, as a path relative to the file, from a parent folder or from the
# root, wherever the compiler found it. System headers pass; Qt's only where the layer's
# include folders hold them.
#
# -DCONFIG=  file defining LAYER, FOLDERS (the layer's own sources), INCLUDES and OBJECTS
# -DSOURCE_DIR= -DBINARY_DIR=  the project's trees
# -DQT_HEADERS=  the folder that holds Qt's headers
# -DSTAMP=  written when every file passed
cmake_minimum_required(VERSION 3.25)
include(${CONFIG})

# Every file one depfile names: the target before the colon, then the prerequisites, with
# backslash-newlines joining the lines.
function(files_of depfile out)
    file(READ ${depfile} text)
    string(REPLACE "\\\n" " " text "${text}")
    string(REGEX REPLACE "^[^:]*:" "" text "${text}")
    string(REGEX MATCHALL "[^ \t\n]+" files "${text}")
    set(${out} ${files} PARENT_SCOPE)
endfunction()

function(is_below path folder out)
    string(FIND "${path}/" "${folder}/" at)
    if(at EQUAL 0)
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

# What the include folders offer: the real files behind the links of the layers' header
# folders, and whatever lies in other folders (generated headers, Qt).
set(offered)
set(open_folders)
foreach(folder IN LISTS INCLUDES)
    is_below(${folder} ${BINARY_DIR}/include exported)
    if(exported)
        file(GLOB_RECURSE links LIST_DIRECTORIES false ${folder}/*)
        foreach(link IN LISTS links)
            file(REAL_PATH ${link} real)
            list(APPEND offered ${real})
        endforeach()
    else()
        list(APPEND open_folders ${folder})
    endif()
endforeach()

set(read)
foreach(object IN LISTS OBJECTS)
    if(NOT EXISTS ${object}.includes)
        message(FATAL_ERROR "${LAYER}: no ${object}.includes to check its includes by")
    endif()
    files_of(${object}.includes files)
    list(APPEND read ${files})
endforeach()
list(REMOVE_DUPLICATES read)

set(crossings)
foreach(file IN LISTS read)
    file(REAL_PATH ${file} real)
    get_filename_component(home ${real} DIRECTORY)
    if(home IN_LIST FOLDERS OR real IN_LIST offered)
        continue()
    endif()
    set(seen FALSE)
    foreach(folder IN LISTS open_folders)
        is_below(${file} ${folder} seen)
        if(seen)
            break()
        endif()
    endforeach()
    if(seen)
        continue()
    endif()
    is_below(${real} ${SOURCE_DIR} in_tree)
    is_below(${real} ${BINARY_DIR} in_build)
    is_below(${real} ${QT_HEADERS} in_qt)
    if(in_tree OR in_build OR in_qt)
        list(APPEND crossings ${file})
    endif()
endforeach()

if(crossings)
    list(JOIN crossings "\n  " listed)
    message(FATAL_ERROR "${LAYER} may not include:\n  ${listed}")
endif()
file(WRITE ${STAMP} "")
