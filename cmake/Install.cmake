# What "cmake --install" puts under the prefix on Linux: pelaro and pelaro-cli in bin/, the
# desktop entry, the AppStream metainfo, the icon in the hicolor theme and the manual pages.
# The portable launcher stays out: it starts app/pelaro beside itself, a layout that a system
# installation does not have. Included once every program's target is defined.
if(NOT UNIX OR APPLE)
    return()
endif()

include(GNUInstallDirs)

install(TARGETS pelaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET pelaro-cli)
    install(TARGETS pelaro-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

add_subdirectory(${PROJECT_SOURCE_DIR}/resources/linux ${PROJECT_BINARY_DIR}/resources/linux)
