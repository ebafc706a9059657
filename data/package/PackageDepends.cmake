# Read by cpack before it makes the Debian package: the packages of the libraries the programs
# link, as dpkg-shlibdeps finds them, joined to the runtime packages named in
# DebianPackage.cmake. The programs are those the build made (listed in linked-files.txt), the
# same files the package holds before they are stripped.
if(CPACK_GENERATOR STREQUAL "DEB")
  file(STRINGS "${CPACK_TONVALE_LINKED_FILES_LIST}" linked_files)
  set(work "${CPACK_PACKAGE_DIRECTORY}/shlibdeps")
  # dpkg-shlibdeps reads the source package's control file, which CPack has none of.
  file(MAKE_DIRECTORY "${work}/debian")
  file(WRITE "${work}/debian/control" "")
  execute_process(COMMAND dpkg-shlibdeps -O ${linked_files}
                  WORKING_DIRECTORY "${work}"
                  OUTPUT_VARIABLE found ERROR_VARIABLE problems RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT found MATCHES "shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps found no dependencies (${result}): ${problems}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
endif()
