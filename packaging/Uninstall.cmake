# `make uninstall`: removes what `make install` puts under the same PREFIX (and DESTDIR), then
# the folders that installations created, where they are empty now. Which files those are is
# learnt by installing once more into a scratch folder, so the answer does not depend on a list
# that a later installation elsewhere may have overwritten. Installed straight onto a system,
# the desktop's databases then forget the program and its file type.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -DDATADIR=share -P Uninstall.cmake
foreach(variable BUILD_DIR PREFIX DATADIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "Uninstall.cmake needs -D${variable}=...")
    endif()
endforeach()
get_filename_component(PREFIX "${PREFIX}" ABSOLUTE)
set(root "$ENV{DESTDIR}${PREFIX}")

string(RANDOM LENGTH 8 tag)
set(stage "${BUILD_DIR}/uninstall-stage-${tag}")
set(destdir "$ENV{DESTDIR}")
set(ENV{DESTDIR} "${stage}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE staged OUTPUT_QUIET)
set(ENV{DESTDIR} "${destdir}")
if(NOT staged EQUAL 0)
    file(REMOVE_RECURSE "${stage}")
    message(FATAL_ERROR "Cannot learn what the installation holds (cmake --install failed).")
endif()
file(GLOB_RECURSE staged_files LIST_DIRECTORIES false RELATIVE "${stage}${PREFIX}"
     "${stage}${PREFIX}/*")
file(REMOVE_RECURSE "${stage}")

foreach(file IN LISTS staged_files)
    set(path "${root}/${file}")
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
        message(STATUS "Removing ${path}")
        file(REMOVE "${path}")
        if(EXISTS "${path}")
            message(FATAL_ERROR "Cannot remove ${path}")
        endif()
    endif()
endforeach()

# The folders that installations noted as their own; deepest first (a folder's sub-folders sort
# after it).
set(note "${BUILD_DIR}/install_folders.txt")
if(EXISTS "${note}")
    file(STRINGS "${note}" folders)
    list(SORT folders ORDER DESCENDING)
    set(kept)
    foreach(folder IN LISTS folders)
        if(NOT IS_DIRECTORY "${folder}")
            continue()
        endif()
        file(GLOB entries LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
        string(FIND "${folder}/" "${root}/" at)
        if(entries OR NOT at EQUAL 0)
            list(APPEND kept "${folder}")
        else()
            message(STATUS "Removing ${folder}")
            file(REMOVE_RECURSE "${folder}")
        endif()
    endforeach()
    list(JOIN kept "\n" lines)
    file(WRITE "${note}" "${lines}\n")
endif()

# Straight onto a system: the MIME and application databases that the installation updated.
if("$ENV{DESTDIR}" STREQUAL "")
    find_program(update_mime update-mime-database)
    find_program(update_desktop update-desktop-database)
    if(update_mime AND IS_DIRECTORY "${root}/${DATADIR}/mime")
        file(MAKE_DIRECTORY "${root}/${DATADIR}/mime/packages")
        execute_process(COMMAND ${update_mime} "${root}/${DATADIR}/mime")
    endif()
    if(update_desktop AND IS_DIRECTORY "${root}/${DATADIR}/applications")
        execute_process(COMMAND ${update_desktop} "${root}/${DATADIR}/applications")
    endif()
endif()
