# Rebuilds the data file with the generator and compares it byte for byte
# with the committed one.
#   cmake -DGENERATOR=... -DCOMMITTED=... -DREBUILT=... -P rebuild_and_compare.cmake
execute_process(COMMAND ${GENERATOR} ${REBUILT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "kf86gen failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${REBUILT} ${COMMITTED} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${REBUILT} differs from ${COMMITTED}: rebuild data/kf86v.dat with kf86gen and commit it")
endif()
