# Run by CPack on the staged files before it builds the Debian package. Debian keeps manual
# pages and the changelog gzip-compressed without a name or time stamp inside (gzip -9n), and
# gives every package its copyright file and changelog in /usr/share/doc/<package>.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

set(stage "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${stage}/bin")
    message(FATAL_ERROR "DebianStage: no staged installation in ${stage}")
endif()

function(compress file)
    execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "DebianStage: gzip failed on ${file}")
    endif()
endfunction()

file(GLOB manual_pages "${stage}/share/man/man*/*.[0-9]" "${stage}/share/man/*/man*/*.[0-9]")
foreach(page IN LISTS manual_pages)
    compress("${page}")
endforeach()

# The changelog's newest entry must be this version, or the package would describe another.
file(STRINGS "${CPACK_PELARO_CHANGELOG_FILE}" newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^${CPACK_PACKAGE_NAME} \\(${CPACK_PACKAGE_VERSION}\\) ")
    message(FATAL_ERROR "DebianStage: ${CPACK_PELARO_CHANGELOG_FILE} begins with \"${newest}\", "
                        "not with version ${CPACK_PACKAGE_VERSION}")
endif()

set(doc "${stage}/share/doc/${CPACK_PACKAGE_NAME}")
file(COPY "${CPACK_PELARO_COPYRIGHT_FILE}" "${CPACK_PELARO_CHANGELOG_FILE}" DESTINATION "${doc}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
compress("${doc}/changelog")
