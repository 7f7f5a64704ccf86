# Run by "cmake --install": writes the file-manager actions with the path the program really
# has under the prefix being installed to (a staging folder, /usr for the package), so each
# manager starts this installation's pelaro, not whichever one comes first on its PATH.
# Expects PELARO_SOURCE, PELARO_WORK, PELARO_BINDIR, PELARO_DATADIR and PELARO_MIME_TYPES (the
# desktop entry's MIME types, separated by commas).
string(REPLACE "," ";" PELARO_MIME_TYPES "${PELARO_MIME_TYPES}")
if(IS_ABSOLUTE "${PELARO_BINDIR}")
    set(PELARO_PROGRAM "${PELARO_BINDIR}/pelaro")
else()
    set(PELARO_PROGRAM "${CMAKE_INSTALL_PREFIX}/${PELARO_BINDIR}/pelaro")
endif()
if(IS_ABSOLUTE "${PELARO_DATADIR}")
    set(data "${PELARO_DATADIR}")
else()
    set(data "${CMAKE_INSTALL_PREFIX}/${PELARO_DATADIR}")
endif()

function(pelaro_install_action template target folder)
    configure_file("${PELARO_SOURCE}/${template}" "${PELARO_WORK}/${target}" @ONLY)
    file(INSTALL "${PELARO_WORK}/${target}" DESTINATION "${folder}" ${ARGN})
endfunction()

set(readable PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(runnable PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The desktop entry ("Open With", launchers, its Clean Now action) runs the program by the same
# full path as the file managers' actions: one rule, whatever the prefix and whatever comes
# first on a session's PATH.
file(READ "${PELARO_SOURCE}/../example.corvane.Pelaro.desktop" entry)
string(REPLACE "\nExec=pelaro " "\nExec=${PELARO_PROGRAM} " entry "${entry}")
string(REPLACE "\nTryExec=pelaro\n" "\nTryExec=${PELARO_PROGRAM}\n" entry "${entry}")
file(WRITE "${PELARO_WORK}/example.corvane.Pelaro.desktop" "${entry}")
file(INSTALL "${PELARO_WORK}/example.corvane.Pelaro.desktop" DESTINATION "${data}/applications" ${readable})

# Dolphin (KDE Frameworks 5.85 and later, and 6) reads service menus from here.
pelaro_install_action(dolphin-servicemenu.desktop.in example.corvane.Pelaro.desktop
                      "${data}/kio/servicemenus" ${readable})
# Nemo reads actions from here, each file one entry of the context menu.
pelaro_install_action(clean.nemo_action.in example.corvane.Pelaro.clean.nemo_action
                      "${data}/nemo/actions" ${readable})
pelaro_install_action(clean-now.nemo_action.in example.corvane.Pelaro.clean-now.nemo_action
                      "${data}/nemo/actions" ${readable})
# Nautilus reads scripts only from each user's ~/.local/share/nautilus/scripts; the package
# keeps them here to be linked from there. The file name is the menu entry, so each language
# has a folder of its own, named as the Nemo actions name the same entries (one list of the
# translated names). The English names stay where 6.01 put them, so the links users made
# then still lead somewhere.
function(pelaro_install_nautilus_script options name folder)
    set(PELARO_OPTIONS "${options}")
    string(MAKE_C_IDENTIFIER "${folder}" work)
    file(MAKE_DIRECTORY "${PELARO_WORK}/${work}")
    pelaro_install_action(nautilus-script.sh.in "${work}/${name}" "${data}/pelaro/${folder}" ${runnable})
endfunction()

foreach(action clean clean-now)
    if(action STREQUAL "clean-now")
        set(options "--clean-now ")
    else()
        set(options "")
    endif()
    file(STRINGS "${PELARO_SOURCE}/${action}.nemo_action.in" names ENCODING UTF-8 REGEX "^Name\\[")
    foreach(line IN LISTS names)
        if(NOT line MATCHES "^Name\\[([A-Za-z_@]+)\\]=([^/]+)$")
            message(FATAL_ERROR "${action}.nemo_action.in: '${line}' is no name a file can have")
        endif()
        pelaro_install_nautilus_script("${options}" "${CMAKE_MATCH_2}" "nautilus-scripts-${CMAKE_MATCH_1}")
    endforeach()
endforeach()
pelaro_install_nautilus_script("" "Clean metadata with Pelaro" nautilus-scripts)
pelaro_install_nautilus_script("--clean-now " "Clean now with my settings (Pelaro)" nautilus-scripts)
