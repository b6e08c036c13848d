# Run by `cmake --install` (and by cpack): writes the desktop entry with the
# installed launcher's full path in its Exec line.
# In: BRONTEL_DESKTOP_TEMPLATE (set by the install code before this script),
#     CMAKE_INSTALL_PREFIX and DESTDIR as the install sees them.

set(launcher "${CMAKE_INSTALL_PREFIX}/bin/brontel-config")
if(launcher MATCHES "[\n\r\t]")
  message(FATAL_ERROR "The install prefix holds a line break or tab, which a desktop entry cannot carry: ${CMAKE_INSTALL_PREFIX}")
endif()

# Exec takes a quoted argument: inside the quotes, \ " ` and $ are escaped
# with a backslash, % is doubled (it opens field codes), and then the value
# as a whole doubles each backslash again.
set(quoted "${launcher}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "\"" "\\\"" quoted "${quoted}")
string(REPLACE "`" "\\`" quoted "${quoted}")
string(REPLACE "$" "\\$" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
set(BRONTEL_DESKTOP_EXEC "\"${quoted}\"")

file(READ "${BRONTEL_DESKTOP_TEMPLATE}" entry)
string(CONFIGURE "${entry}" entry @ONLY)

set(folder "${CMAKE_INSTALL_PREFIX}/share/applications")
set(target "$ENV{DESTDIR}${folder}/brontel-config.desktop")
message(STATUS "Installing: ${target}")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${folder}")
file(WRITE "${target}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${folder}/brontel-config.desktop")
