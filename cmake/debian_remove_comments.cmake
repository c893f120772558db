# Run by cpack after it has installed the package's files into its staging
# folder (CPACK_PRE_BUILD_SCRIPTS): removes the .comment section (the
# compilers' version strings) and a bare .note section from every ELF file
# there, as Debian's own packages ship their programs. CPACK_STRIP_FILES has
# already removed the symbols; strip leaves these sections in place.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(path IN LISTS staged)
  if(IS_SYMLINK "${path}")
    continue()
  endif()
  file(READ "${path}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    continue()
  endif()
  execute_process(COMMAND "${CPACK_PERFCALC_OBJCOPY}" --remove-section=.comment --remove-section=.note "${path}"
                  RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "objcopy could not remove the .comment section of ${path}: ${error}")
  endif()
endforeach()
