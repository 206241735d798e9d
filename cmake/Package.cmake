# `make package`: three Debian packages of what `cmake --install` installs, split the Debian way by
# install component: menzar-convert (the command line), menzar-search (the desktop search) and
# menzar (the window). Each is installed under /usr with the runtime libraries it needs found by
# dpkg-shlibdeps, the licence and changelog in its own documentation folder, and stripped
# programs (their version block is a section of its own and stays).
include(GNUInstallDirs)
set(menzar_packages menzar-convert)
if(MENZAR_GUI)
  list(APPEND menzar_packages menzar-search menzar)
endif()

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

# Release 1.1.1.0 was one package `menzar` holding all three programs. The three packages of the
# same program version carry the packaging's own number after a plus, so that dpkg takes them as
# newer than that package and lets them replace it.
set(menzar_package_version ${PROJECT_VERSION}+1)

# The project's own changelog, and the Debian changelog a native package carries, which points
# to it. The dates are written here once, in the form Debian's changelog wants.
set(release_date "Tue, 15 Dec 2026 12:00:00 +0000")
set(split_date "Fri, 18 Dec 2026 12:00:00 +0000")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/package/changelog CONTENT
"menzar (${menzar_package_version}) unstable; urgency=medium

  * Split into three packages: menzar-convert, menzar-search and menzar.

 -- Menzar authors <menzar@korvane.org>  ${split_date}

menzar (${PROJECT_VERSION}) unstable; urgency=medium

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
foreach(package ${menzar_packages})
  install(FILES ${PROJECT_BINARY_DIR}/package/copyright ${changelogs}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${package})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${menzar_packages})
foreach(package ${menzar_packages})
  string(TOUPPER ${package} component)
  set(CPACK_DEBIAN_${component}_PACKAGE_NAME ${package})
endforeach()
set(CPACK_PACKAGE_NAME menzar)
set(CPACK_PACKAGE_VENDOR "the Menzar authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_VERSION ${menzar_package_version})
set(CPACK_PACKAGE_CONTACT "Menzar authors <menzar@korvane.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE menzar)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The programs load ICU's collation only when a comparison needs it, so dpkg-shlibdeps does not
# see it; each program compares names.
string(REGEX MATCH "^[0-9]+" icu_major "${ICU_VERSION}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libicu${icu_major}")

# Each package's summary and the paragraph shared by all three, with what the package adds.
set(about
  "Menzar converts a value into every unit of a family at once: metric and
customary length, area, volume and mass, temperature scales, time spans and
Julian dates, the euro and the currencies it replaced, and heating,
ventilation and refrigeration quantities; twenty families with 189 units.")
set(CPACK_DEBIAN_MENZAR-CONVERT_DESCRIPTION "unit converter for engineers, command line
${about}
.
This package holds menzar-convert, which prints the conversions on a
terminal or for scripts, with completions for bash, zsh and fish.")
set(CPACK_DEBIAN_MENZAR-SEARCH_DESCRIPTION "unit converter for engineers, desktop search
${about}
.
This package holds menzar-search, which answers conversions typed into the
GNOME Shell overview or KRunner; choosing an answer copies its sentence.")
set(CPACK_DEBIAN_MENZAR_DESCRIPTION "unit converter for engineers, window
${about}
.
This package holds the window, which lists the value in every unit of the
chosen family with six significant digits, and its help page.")

# Up to 1.1.1.0 one package `menzar` held all three programs: the files that move to
# menzar-convert and menzar-search replace its copies, and that package is upgraded with them.
set(CPACK_DEBIAN_MENZAR-CONVERT_PACKAGE_REPLACES "menzar (<< ${menzar_package_version})")
set(CPACK_DEBIAN_MENZAR-CONVERT_PACKAGE_BREAKS "menzar (<< ${menzar_package_version})")
set(CPACK_DEBIAN_MENZAR-SEARCH_PACKAGE_REPLACES "menzar (<< ${menzar_package_version})")
set(CPACK_DEBIAN_MENZAR-SEARCH_PACKAGE_BREAKS "menzar (<< ${menzar_package_version})")
# The desktop search copies an answer through the session's clipboard helper, wl-copy or xclip;
# the window's Help button opens its page in the desktop's browser through xdg-open.
set(CPACK_DEBIAN_MENZAR-SEARCH_PACKAGE_RECOMMENDS "wl-clipboard | xclip")
set(CPACK_DEBIAN_MENZAR_PACKAGE_RECOMMENDS "xdg-utils, menzar-search, menzar-convert")

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# The menu entry names the program by its installed path, so the install runs with the final
# prefix into a staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
