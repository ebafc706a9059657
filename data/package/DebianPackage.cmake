# The Debian package that scripts/package builds with CPack: everything `cmake --install` lays out,
# under /usr. Its dependencies are those dpkg-shlibdeps finds for the programs plus the runtime
# packages they load without linking them. The desktop's MIME, application, icon and manual page
# caches are refreshed by the file triggers of the packages that own them (shared-mime-info,
# desktop-file-utils, hicolor-icon-theme, man-db), which our files under those folders activate.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tonvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write ring-tone melodies and key them into a handset")
set(CPACK_PACKAGE_DESCRIPTION
    "Tonvale helps you put ring-tone melodies into a mobile handset whose melody composer is\n"
    "worked from the keypad. Write a melody in the composer's notation, let Tonvale check and\n"
    "normalise it, hear a preview, get the exact key presses that enter it on the handset (read\n"
    "aloud, key by key), and keep named melodies in collection files (*.mcf).\n"
    "\n"
    "The command line tool tonvale-cli does the same checks and conversions for scripts.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
string(REGEX REPLACE "^mailto:" "" maintainer_mail "${TONVALE_MAIL_ADDRESS}")
set(CPACK_PACKAGE_CONTACT "Tonvale developers <${maintainer_mail}>")

# The staged tree is installed with DESTDIR, so the install step knows it is not the live system
# and leaves the desktop's caches to the package manager.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TONVALE_WEB_ADDRESS})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, not linked: the sound theme of the event sounds, the PulseAudio client
# library that Qt Multimedia plays through (PipeWire serves it too), and the fonts metrically
# equal to those the windows are laid out for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "sound-theme-freedesktop, libpulse0, fonts-liberation")
# Event sounds through the sound server rather than straight to ALSA; native Wayland windows.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/data/package/prerm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

include(CPack)
