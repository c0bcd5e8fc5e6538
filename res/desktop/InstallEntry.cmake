# Installs the launcher entry, run by `cmake --install` (res/CMakeLists.txt sets the names
# first). Exec names the program by its full path under the prefix being installed to: the
# desktop then starts it from any prefix, also one not on the session's PATH, as
# ~/.local/bin is until a login after the folder was made.
foreach(name MORLISK_APP_ID MORLISK_GAME_TYPE MORLISK_BINDIR MORLISK_DATADIR MORLISK_ENTRY_IN
    MORLISK_ENTRY_MADE)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "InstallEntry.cmake: ${name} is not set")
    endif()
endforeach()

# A folder of GNUInstallDirs, under the prefix unless it is absolute already.
function(full_path folder out)
    if(IS_ABSOLUTE "${folder}")
        set(${out} "${folder}" PARENT_SCOPE)
    else()
        set(${out} "${CMAKE_INSTALL_PREFIX}/${folder}" PARENT_SCOPE)
    endif()
endfunction()

full_path("${MORLISK_BINDIR}" bindir)
full_path("${MORLISK_DATADIR}" datadir)
set(program "${bindir}/morlisk")
# A path with more than letters, digits and /._+- is quoted as the entry's Exec wants it:
# ", `, $ and \ backslashed inside the quotes, then each backslash doubled, as in any of the
# entry's strings; a % is written %%.
if(program MATCHES "[^A-Za-z0-9/._+-]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    string(REPLACE "\\" "\\\\" program "${program}")
    set(program "\"${program}\"")
endif()
string(REPLACE "%" "%%" MORLISK_PROGRAM "${program}")

set(entry "${MORLISK_ENTRY_MADE}/${MORLISK_APP_ID}.desktop")
configure_file("${MORLISK_ENTRY_IN}" "${entry}" @ONLY)
file(INSTALL "${entry}" DESTINATION "${datadir}/applications")
