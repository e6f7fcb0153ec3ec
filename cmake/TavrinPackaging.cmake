# The Debian package: `cpack -G DEB` in the build folder writes tavrin_<version>_<arch>.deb.
# The libraries come from dpkg-shlibdeps; what the program loads or relies on at run time is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrin)
set(CPACK_PACKAGE_VENDOR "The Tavrin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for the Game Boy Advance experience tricks")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TAVRIN_HOME_PAGE_URL}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVRIN_PACKAGE_MAINTAINER}")
# A calculator for players, not a game itself.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# CPack heads it with the summary and indents each line.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tavrin tells players of Pokemon FireRed/LeafGreen and Ruby/Sapphire how much\n"
    "experience some hours of the Viridian Gym or Daycare trick yield, how many\n"
    "hours raise a Pokemon to a desired level, and how many hours hatch an egg,\n"
    "at the rates of their game version.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's widths were laid out for Arial's metrics, which Liberation Sans matches.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Without qt6-wayland Qt runs through XWayland on a Wayland desktop; the toolkit's own texts (the text boxes' menu,
# the message box's button) come from qt6-translations-l10n, and Japanese needs a CJK font to show at all.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, fonts-noto-cjk")

include(CPack)
