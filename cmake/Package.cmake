# The Debian package: "cpack -G DEB" in a build folder (tools/package.sh makes one from
# scratch). dpkg-shlibdeps, from dpkg-dev, works out the Qt and C++ libraries the programs
# need; ExifTool is named here because Pelaro runs it rather than linking it.
if(NOT UNIX OR APPLE)
    return()
endif()

set(PELARO_DEB_MAINTAINER "Corvane <pelaro@corvane.example>" CACHE STRING
    "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
# Written into CPackConfig.cmake as they are, quotes in the description and all.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME pelaro)
set(CPACK_PACKAGE_VENDOR Corvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL http://www.corvane.example)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "remove metadata from images before publishing them")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PELARO_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS libimage-exiftool-perl)
# Qt's own texts (the buttons of its dialogs) in the languages Pelaro is translated into.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Pelaro strips metadata from image files in batches before they are published
or shared: Exif, GPS positions, Exif thumbnails, XMP, IPTC, ICC profiles,
Photoshop tags, GeoTIFF, TIFF IFD0, the Adobe APP14 segment and everything
else ExifTool knows.

A wizard window takes single files, folder trees or dropped files and saves
the cleaned images over the originals, into a folder, or beside them with a
prefix or suffix. An original is either left untouched or replaced by a
complete cleaned file, and after a run Pelaro shows what identifying
metadata is still left.

pelaro-cli does the same from the command line for scripts and servers, and
\"pelaro -auto FOLDER\" cleans a folder with the stored options without a
window.")

# Debian's own touches on the staged files: compressed manual pages, the copyright file and
# the changelog.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStage.cmake)
set(CPACK_PELARO_COPYRIGHT_FILE ${PROJECT_SOURCE_DIR}/resources/linux/copyright)
set(CPACK_PELARO_CHANGELOG_FILE ${PROJECT_SOURCE_DIR}/resources/linux/changelog)

include(CPack)
