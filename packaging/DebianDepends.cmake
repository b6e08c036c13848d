# Read by cpack before it makes the Debian package: the Depends field, worked
# out by dpkg-shlibdeps from the programs and the hook library as they were
# built (the same files the package holds, before stripping).
if(NOT CPACK_GENERATOR STREQUAL "DEB" OR NOT CPACK_BRONTEL_SHLIBDEPS)
  return()
endif()
# dpkg-shlibdeps runs in a folder that looks like a source package's.
file(MAKE_DIRECTORY ${CPACK_BRONTEL_SHLIBDEPS_DIR}/debian)
file(WRITE ${CPACK_BRONTEL_SHLIBDEPS_DIR}/debian/control "")
execute_process(
  COMMAND ${CPACK_BRONTEL_SHLIBDEPS} -O ${CPACK_BRONTEL_ELF_FILES}
  WORKING_DIRECTORY ${CPACK_BRONTEL_SHLIBDEPS_DIR}
  OUTPUT_VARIABLE brontel_shlibdeps_out
  ERROR_VARIABLE brontel_shlibdeps_err
  RESULT_VARIABLE brontel_shlibdeps_result
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT brontel_shlibdeps_result EQUAL 0)
  message(FATAL_ERROR "dpkg-shlibdeps failed: ${brontel_shlibdeps_err}")
endif()
string(REGEX REPLACE "^.*Depends=" "" CPACK_DEBIAN_PACKAGE_DEPENDS "${brontel_shlibdeps_out}")
