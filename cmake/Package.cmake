# `make package`: a Debian package of what `cmake --install` installs, under /usr, with the
# runtime libraries it needs found by dpkg-shlibdeps, the licence and changelog where Debian
# keeps them, and stripped programs (their version block is a section of its own and stays).
include(GNUInstallDirs)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/menzar)

# The licence in Debian's machine-readable copyright format.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX REPLACE "^MIT License\n\nCopyright[^\n]*\n\n" "" license "${license}")
string(REGEX REPLACE "\n$" "" license "${license}")
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " license "${license}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/package/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Menzar

Files: *
Copyright: 2026 the Menzar authors
License: Expat
 ${license}
")
install(FILES ${PROJECT_BINARY_DIR}/package/copyright DESTINATION ${doc_dir})

# The project's own changelog, and the Debian changelog a native package carries, which points
# to it. The release's date is written here once, in the form Debian's changelog wants.
set(release_date "Tue, 15 Dec 2026 12:00:00 +0000")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/package/changelog CONTENT
"menzar (${PROJECT_VERSION}) unstable; urgency=medium

  * Release ${PROJECT_VERSION}; its changes are listed in CHANGELOG.md.gz.

 -- Menzar authors <menzar@korvane.org>  ${release_date}
")
set(changelogs "")
foreach(pair "CHANGELOG.md:${PROJECT_SOURCE_DIR}/CHANGELOG.md"
             "changelog:${PROJECT_BINARY_DIR}/package/changelog")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 source)
  set(gz ${PROJECT_BINARY_DIR}/package/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND gzip -9 -n -c ${source} > ${gz}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND changelogs ${gz})
endforeach()
add_custom_target(menzar_changelogs ALL DEPENDS ${changelogs})
install(FILES ${changelogs} DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME menzar)
set(CPACK_PACKAGE_VENDOR "the Menzar authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "unit converter for engineers, window and command line")
set(CPACK_PACKAGE_DESCRIPTION
  "Menzar converts a value into every unit of a family at once: metric and
customary length, area, volume and mass, temperature scales, time spans and
Julian dates, the euro and the currencies it replaced, and heating,
ventilation and refrigeration quantities; twenty families with 189 units.
The window lists the value in every unit of the chosen family with six
significant digits; menzar-convert prints the same lines on a terminal or
for scripts, and menzar-search answers conversions typed into the GNOME
Shell overview or KRunner.")
set(CPACK_PACKAGE_CONTACT "Menzar authors <menzar@korvane.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The programs load ICU's collation only when a comparison needs it, so dpkg-shlibdeps does not
# see it.
string(REGEX MATCH "^[0-9]+" icu_major "${ICU_VERSION}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libicu${icu_major}")
# The Help button opens its page in the desktop's browser through xdg-open; the desktop search
# copies an answer through the session's clipboard helper, wl-copy or xclip.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, wl-clipboard | xclip")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# The menu entry names the program by its installed path, so the install runs with the final
# prefix into a staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
