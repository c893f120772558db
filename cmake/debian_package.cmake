# The Debian package: cpack -G DEB in a build configured with the install
# prefix /usr (tools/package.sh) gives perfcalc_<version>_<arch>.deb. The
# library dependencies are computed by dpkg-shlibdeps; libpng, which the
# chart's image file loads when it is first written, is named here, since
# dpkg-shlibdeps sees only the libraries linked (the version is that of its
# shlibs file); SDL2 and chafa are only recommended, since the chart loads
# them when it is first shown and does without them. The package's copyright and changelog are
# debian/copyright and debian/changelog (a native package: the newest entry
# is this version), installed into the documents' folder by every install.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME perfcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "perfcalc developers")
set(CPACK_PACKAGE_CONTACT "perfcalc developers <maintainers@users.noreply.c-seed-04a7a2d3.example>")
# The synopsis comes first in the Description field; cpack indents the body
# by one space and writes its blank lines as " .".
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Il-86 takeoff, landing and noise performance calculator")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A full-screen, Russian-language terminal program that computes the takeoff
and landing performance and the expected ground noise of the Il-86 airliner
from the nomograms of its flight manual, with tables for printing and a
chart of mass against temperature.

perfcalc takes the wind as direction and speed, perfcalc_wc as head-wind and
cross-wind components; perfcalc_batch runs the same calculations for
scripts, as JSON Lines.

The bundled data file is a synthetic data set, not the manual's data.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libpng16-16 (>= 1.6.2-1)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-2.0-0, libchafa0")
# The package installs where the programs look for their data file.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
# Folders as Debian has them (0755), whatever the umask of the one packaging.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The programs stripped of their symbols and of the .comment section.
set(CPACK_STRIP_FILES ON)
set(CPACK_PERFCALC_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_remove_comments.cmake)
include(CPack)

# The changelog compressed as Debian installs it (gzip -9n: no name or time
# stamp, so the same text gives the same bytes).
set(pc_changelog_gz ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${pc_changelog_gz}
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/debian/changelog > ${pc_changelog_gz}
  DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog
  COMMENT "Compressing the package's changelog")
add_custom_target(debian_changelog ALL DEPENDS ${pc_changelog_gz})
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${pc_changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
