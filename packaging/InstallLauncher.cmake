# Runs while installing (included from cmake_install.cmake): writes the
# launcher with the absolute path of the installed program, and the desktop
# entry with the absolute path of the launcher, then installs both.
# CMAKE_INSTALL_PREFIX is the prefix of the installed system; DESTDIR, when
# set, is added by file(INSTALL) alone.

foreach(kind IN ITEMS BINDIR LIBEXECDIR DATADIR)
  if(IS_ABSOLUTE "${QUILLON_${kind}}")
    set(full_${kind} "${QUILLON_${kind}}")
  else()
    set(full_${kind} "${CMAKE_INSTALL_PREFIX}/${QUILLON_${kind}}")
  endif()
endforeach()

set(quillon_binary "${full_BINDIR}/quillon")
set(quillon_launcher_dir "${full_LIBEXECDIR}/quillon")
set(quillon_launcher "${quillon_launcher_dir}/quillon-desktop")

if(quillon_launcher MATCHES "[\n\r]" OR quillon_binary MATCHES "[\n\r]")
  message(FATAL_ERROR "Quillon cannot be installed under a path with a line break: ${CMAKE_INSTALL_PREFIX}")
endif()

# The program's path as one single-quoted shell word.
string(REPLACE "'" "'\\''" quoted "${quillon_binary}")
set(QUILLON_BINARY "'${quoted}'")

# The launcher's path as one quoted argument of the desktop entry's Exec key:
# inside the quotes ", `, $ and \ take a backslash, and the key's value then
# escapes every backslash once more; a literal % is written %%.
set(exec "${quillon_launcher}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "$" "\\$" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(QUILLON_DESKTOP_EXEC "\"${exec}\"")

# One work folder per destination, so that installs into different prefixes
# at the same time (tests) do not overwrite each other's files.
string(SHA1 destination "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(work "${QUILLON_WORK_DIR}/${destination}")
configure_file("${QUILLON_PACKAGING_DIR}/quillon-desktop.in" "${work}/quillon-desktop" @ONLY)
configure_file("${QUILLON_PACKAGING_DIR}/quillon.desktop.in" "${work}/${QUILLON_APP_ID}.desktop" @ONLY)

file(INSTALL DESTINATION "${quillon_launcher_dir}" TYPE PROGRAM FILES "${work}/quillon-desktop")
file(INSTALL DESTINATION "${full_DATADIR}/applications" TYPE FILE FILES "${work}/${QUILLON_APP_ID}.desktop")
