# SPDX-License-Identifier: MIT
# `cpack -G DEB` in the build folder makes a Debian package of what `cmake --install`
# puts in place, with its dependencies found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME p3t-studio)
set(CPACK_PACKAGE_VENDOR "P3T Theme Studio")
set(CPACK_PACKAGE_CONTACT "P3T Theme Studio developers <maintainers@users.noreply.c-seed-f77159a1.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the menu themes (P3T files) of a game console")
set(CPACK_PACKAGE_DESCRIPTION
    "P3T Theme Studio shows a preview of a game console's menu drawn with a theme's own icons and edits everything a theme holds: texts in sixteen locales, icons, pointers, backgrounds and sound effects. The command-line tool p3t checks, takes apart and builds themes from scripts.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY p3t-studio)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt Multimedia plays the sound effects through GStreamer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
include(CPack)
