# Installing and packaging.
#
# `cmake --install <build> --prefix P` lays out
#   P/lib/brontel-config/           the program folder: brontel-config, KBHook.so,
#                                   brontel-devsvc, skins/, Strings.xml and the
#                                   window's icon brontel-config.png
#   P/bin/brontel-config            launchers that start the program and the
#   P/bin/brontel-devsvc            device-service stand-in from that folder
#   P/share/applications/brontel-config.desktop
#   P/share/icons/hicolor/<size>/apps/brontel-config.png
#   P/share/man/man1/brontel-config.1.gz, brontel-devsvc.1.gz
#   P/share/doc/brontel-config/copyright, changelog.gz
# and `cpack -G DEB` in the build folder makes the Debian package of the same
# tree, installing into /usr.
#
# Sections: program folder, launchers, icon, desktop entry, manual pages and
# documents, Debian package, tests.

set(BRONTEL_INSTALL_PROGRAM_DIR lib/brontel-config)
set(BRONTEL_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(BRONTEL_PACKAGING_BINARY_DIR ${CMAKE_BINARY_DIR}/packaging)

# ---- program folder --------------------------------------------------------
# The same files the build lays out in ${BRONTEL_PROGRAM_DIR}.
install(TARGETS brontel-config brontel-devsvc RUNTIME DESTINATION ${BRONTEL_INSTALL_PROGRAM_DIR})
install(TARGETS KBHook LIBRARY DESTINATION ${BRONTEL_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/skins/ DESTINATION ${BRONTEL_INSTALL_PROGRAM_DIR}/skins)
install(FILES ${CMAKE_SOURCE_DIR}/Strings.xml DESTINATION ${BRONTEL_INSTALL_PROGRAM_DIR})

# ---- launchers -------------------------------------------------------------
# Shell scripts that find the program folder relative to their own place, so
# the installed tree works wherever it was put.
file(RELATIVE_PATH BRONTEL_PROGRAM_FROM_BIN /prefix/bin /prefix/${BRONTEL_INSTALL_PROGRAM_DIR})
foreach(BRONTEL_LAUNCHED brontel-config brontel-devsvc)
  configure_file(${BRONTEL_PACKAGING_DIR}/launcher.sh.in
                 ${BRONTEL_PACKAGING_BINARY_DIR}/bin/${BRONTEL_LAUNCHED} @ONLY)
  install(PROGRAMS ${BRONTEL_PACKAGING_BINARY_DIR}/bin/${BRONTEL_LAUNCHED} DESTINATION bin)
endforeach()

# ---- icon ------------------------------------------------------------------
# Drawn at build time by our own generator, in the icon theme's layout.
add_executable(brontel-icongen ${BRONTEL_PACKAGING_DIR}/icon/IconMain.cpp
                               ${BRONTEL_PACKAGING_DIR}/icon/AppIcon.cpp)
target_link_libraries(brontel-icongen PRIVATE skingen)
set(BRONTEL_ICON_DIR ${BRONTEL_PACKAGING_BINARY_DIR}/icons)
set(BRONTEL_ICON_FILES
  ${BRONTEL_ICON_DIR}/48x48/apps/brontel-config.png
  ${BRONTEL_ICON_DIR}/256x256/apps/brontel-config.png)
# The program shows the 48-pixel one as its window's icon, from the
# program folder.
set(BRONTEL_WINDOW_ICON ${BRONTEL_PROGRAM_DIR}/brontel-config.png)
add_custom_command(
  OUTPUT ${BRONTEL_ICON_FILES} ${BRONTEL_WINDOW_ICON}
  COMMAND brontel-icongen ${BRONTEL_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${BRONTEL_ICON_DIR}/48x48/apps/brontel-config.png ${BRONTEL_WINDOW_ICON}
  DEPENDS brontel-icongen
  COMMENT "Drawing the desktop icon"
  VERBATIM)
add_custom_target(brontel_icons ALL DEPENDS ${BRONTEL_ICON_FILES} ${BRONTEL_WINDOW_ICON})
install(DIRECTORY ${BRONTEL_ICON_DIR}/ DESTINATION share/icons/hicolor)
install(FILES ${BRONTEL_WINDOW_ICON} DESTINATION ${BRONTEL_INSTALL_PROGRAM_DIR})

# ---- desktop entry ---------------------------------------------------------
# Its Exec line names the installed launcher by its full path, which is only
# known when installing (--prefix, or /usr for the package).
install(CODE "set(BRONTEL_DESKTOP_TEMPLATE \"${BRONTEL_PACKAGING_DIR}/brontel-config.desktop.in\")")
install(SCRIPT ${BRONTEL_PACKAGING_DIR}/InstallDesktopEntry.cmake)

# ---- manual pages and documents --------------------------------------------
# Where Debian keeps them, the manual pages and the changelog compressed as it
# wants them: gzip -9n, so the archive holds no file name and no time stamp.
find_program(BRONTEL_GZIP gzip REQUIRED)
set(BRONTEL_DOC_DIR ${BRONTEL_PACKAGING_BINARY_DIR}/doc)
set(BRONTEL_GZIPPED)
foreach(BRONTEL_DOC man/brontel-config.1 man/brontel-devsvc.1 debian/changelog)
  get_filename_component(BRONTEL_DOC_NAME ${BRONTEL_DOC} NAME)
  set(BRONTEL_DOC_COPY ${BRONTEL_DOC_DIR}/${BRONTEL_DOC_NAME})
  add_custom_command(
    OUTPUT ${BRONTEL_DOC_COPY}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${BRONTEL_PACKAGING_DIR}/${BRONTEL_DOC} ${BRONTEL_DOC_COPY}
    COMMAND ${BRONTEL_GZIP} -9nf ${BRONTEL_DOC_COPY}
    DEPENDS ${BRONTEL_PACKAGING_DIR}/${BRONTEL_DOC}
    VERBATIM)
  list(APPEND BRONTEL_GZIPPED ${BRONTEL_DOC_COPY}.gz)
endforeach()
add_custom_target(brontel_docs ALL DEPENDS ${BRONTEL_GZIPPED})
install(FILES ${BRONTEL_DOC_DIR}/brontel-config.1.gz ${BRONTEL_DOC_DIR}/brontel-devsvc.1.gz
        DESTINATION share/man/man1)
install(FILES ${BRONTEL_PACKAGING_DIR}/debian/copyright ${BRONTEL_DOC_DIR}/changelog.gz
        DESTINATION share/doc/brontel-config)

# ---- Debian package --------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brontel-config)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brontel")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configuration program of the Brontel gaming mouse")
# Debian wraps the long description; one line each here.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Sets what each button of the Brontel gaming mouse does, its four DPI"
  "stages, the polling rate, angle snapping, lift-off, the lighting, five"
  "profiles and a library of recorded macros. The settings are written for"
  "the mouse's device service, which programs the mouse. Includes a"
  "stand-in for that service (brontel-devsvc) that prints what the program"
  "announces.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brontel Linux packaging <packaging@brontel.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Installed as into /usr (not into a staging copy of the prefix), so that
# what is written at install time, the desktop entry's Exec line, names /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
find_program(BRONTEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(BRONTEL_DPKG_SHLIBDEPS)
  # Worked out by dpkg-shlibdeps when the package is made
  # (packaging/DebianDepends.cmake), not by cpack's own scan, which would
  # also give the package maintainer scripts that run ldconfig for the hook
  # library, a plugin of the program folder that no other program loads.
  set(CPACK_BRONTEL_SHLIBDEPS ${BRONTEL_DPKG_SHLIBDEPS})
  set(CPACK_BRONTEL_ELF_FILES ${BRONTEL_PROGRAM_DIR}/brontel-config ${BRONTEL_PROGRAM_DIR}/brontel-devsvc
                              ${BRONTEL_PROGRAM_DIR}/KBHook.so)
  set(CPACK_BRONTEL_SHLIBDEPS_DIR ${BRONTEL_PACKAGING_BINARY_DIR}/shlibdeps)
  set(CPACK_PROJECT_CONFIG_FILE ${BRONTEL_PACKAGING_DIR}/DebianDepends.cmake)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libgcc-s1, libsdl2-2.0-0, libpng16-16, libjpeg62-turbo, libfreetype6, libfontconfig1, libx11-6, libxi6")
endif()
# The captions' face and the opener of the help file and the web site.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, xdg-utils")
include(CPack)

# ---- tests -----------------------------------------------------------------
if(BRONTEL_BUILD_TESTS)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/install ${CMAKE_BINARY_DIR}/tests/install)
endif()
