# The Debian package that scripts/package builds with CPack: everything `cmake --install` lays out,
# under /usr, with the copyright and changelog files Debian asks for. Its dependencies are those
# dpkg-shlibdeps finds for the programs (PackageDepends.cmake, run by cpack) plus the runtime
# packages they load without linking them. The desktop's MIME, application, icon and manual page
# caches are refreshed by the file triggers of the packages that own them (shared-mime-info,
# desktop-file-utils, hicolor-icon-theme, man-db), which our files under those folders activate.
# The package has no maintainer scripts: the programs never write into their folder, so removing
# the package leaves nothing behind, and the sound output library is private to the program,
# which loads it from its own folder by its full path, so the linker cache (ldconfig) never
# needs to know it.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tonvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write ring-tone melodies and key them into a handset")
# The extended description's lines stay within 80 columns, as Debian asks.
set(CPACK_PACKAGE_DESCRIPTION
    "Tonvale helps you put ring-tone melodies into a mobile handset whose melody\n"
    "composer is worked from the keypad. Write a melody in the composer's notation,\n"
    "let Tonvale check and normalise it, hear a preview, get the exact key presses\n"
    "that enter it on the handset (read aloud, key by key), and keep named melodies\n"
    "in collection files (*.mcf).\n"
    "\n"
    "The command line tool tonvale-cli does the same checks and conversions for\n"
    "scripts.")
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
if(TONVALE_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TONVALE_HOMEPAGE})
endif()
# CPack's own dpkg-shlibdeps run would also add ldconfig calls for the library under /usr/lib.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(linked_files $<TARGET_FILE:tonvale> $<TARGET_FILE:tonvale-cli> $<TARGET_FILE:tonvale_sound>)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/package/linked-files.txt
     CONTENT "$<JOIN:${linked_files},\n>\n")
set(CPACK_TONVALE_LINKED_FILES_LIST ${CMAKE_BINARY_DIR}/package/linked-files.txt)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/data/package/PackageDepends.cmake)
# Loaded at run time, not linked: the sound theme of the event sounds, the PulseAudio client
# library that Qt Multimedia plays through (PipeWire serves it too), and the fonts metrically
# equal to those the windows are laid out for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "sound-theme-freedesktop, libpulse0, fonts-liberation")
# Event sounds through the sound server rather than straight to ALSA; native Wayland windows.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse, qt6-wayland")

# /usr/share/doc/tonvale: the copyright in Debian's machine-readable format and the changelog,
# compressed as Debian keeps it, its entry dated by the release date.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d "${TONVALE_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE TONVALE_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT TONVALE_LICENSE STREQUAL "LicenseRef-proprietary")
  message(FATAL_ERROR "data/package/copyright.in gives the terms of LicenseRef-proprietary only: "
                      "write those of ${TONVALE_LICENSE} there")
endif()
set(doc_dir ${CMAKE_BINARY_DIR}/package/doc)
configure_file(${CMAKE_SOURCE_DIR}/data/package/copyright.in ${doc_dir}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/package/changelog.in ${doc_dir}/changelog @ONLY)
add_custom_command(
  OUTPUT ${doc_dir}/changelog.gz
  COMMAND gzip -9 -n -f -k ${doc_dir}/changelog
  DEPENDS ${doc_dir}/changelog
  COMMENT "Compressing the changelog"
  VERBATIM)
add_custom_target(tonvale_package_docs ALL DEPENDS ${doc_dir}/changelog.gz)
add_dependencies(tonvale_install_files tonvale_package_docs)
install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.gz DESTINATION share/doc/tonvale)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

include(CPack)
