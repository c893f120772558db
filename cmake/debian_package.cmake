# The Debian package: cpack -G DEB in a build configured with the install
# prefix /usr (tools/package.sh) gives perfcalc_<version>_<arch>.deb. The
# library dependencies are computed by dpkg-shlibdeps; SDL2 and chafa are
# only recommended, since the chart loads them when it is first shown and
# does without them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME perfcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "perfcalc developers")
set(CPACK_PACKAGE_CONTACT "perfcalc developers <perfcalc@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Il-86 takeoff, landing and noise performance calculator")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Il-86 takeoff, landing and noise performance calculator
 A full-screen, Russian-language terminal program (perfcalc, and
 perfcalc_wc for the wind as components) that computes the takeoff and
 landing performance of the Il-86 airliner from the nomograms of its flight
 manual, with tables for printing and a chart; perfcalc_batch runs the same
 calculations for scripts as JSON Lines.
 .
 The bundled data file is a synthetic data set, not the manual's data.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-2.0-0, libchafa0")
# The package installs where the programs look for their data file.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
include(CPack)
