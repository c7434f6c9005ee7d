# Runs while installing (included from cmake_install.cmake), once before the
# first file and once after the last: gives 0755 to every folder the install
# makes. CMake makes folders with mkdir, which the umask trims, so under umask
# 077 they would come out as 0700; in the package that is /usr/libexec/quillon
# out of every user's reach.
#
# QUILLON_INSTALL_STEP is "before" or "after"; QUILLON_INSTALL_DIRS lists the
# destination folders, relative to the prefix or absolute. Before, the folders
# that do not exist yet are noted, each destination with its missing parents;
# after, those are given 0755. A folder that was there before is left as it
# is, so a prefix such as ~/.local keeps the modes its owner gave it. Under
# DESTDIR (a staging folder, as cpack uses) every folder down from DESTDIR is
# part of what is installed and is noted whether it exists or not.

if(QUILLON_INSTALL_STEP STREQUAL "before")
  set(QUILLON_NEW_DIRS)
  foreach(dir IN LISTS QUILLON_INSTALL_DIRS)
    if(NOT IS_ABSOLUTE "${dir}")
      set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
    endif()
    string(REGEX REPLACE "(.)/+$" "\\1" dir "${dir}")
    while(NOT dir STREQUAL "/" AND NOT dir STREQUAL "")
      set(staged "$ENV{DESTDIR}${dir}")
      if(NOT "$ENV{DESTDIR}" STREQUAL "")
        list(APPEND QUILLON_NEW_DIRS "${staged}")
      elseif(NOT EXISTS "${staged}")
        list(APPEND QUILLON_NEW_DIRS "${staged}")
      else()
        break()
      endif()
      cmake_path(GET dir PARENT_PATH parent)
      if(parent STREQUAL dir)
        break()
      endif()
      set(dir "${parent}")
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES QUILLON_NEW_DIRS)
elseif(QUILLON_INSTALL_STEP STREQUAL "after")
  foreach(dir IN LISTS QUILLON_NEW_DIRS)
    if(IS_DIRECTORY "${dir}" AND NOT IS_SYMLINK "${dir}")
      file(CHMOD "${dir}" PERMISSIONS
           OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
  endforeach()
else()
  message(FATAL_ERROR "InstallDirectories.cmake: unknown step '${QUILLON_INSTALL_STEP}'")
endif()
