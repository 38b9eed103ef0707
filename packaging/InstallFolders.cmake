# An installation notes which of its folders did not exist before it, so that `make uninstall`
# removes those again once they are empty, and never a folder that was there already. The note,
# install_folders.txt in the build folder, keeps what earlier installations noted for as long as
# those folders exist.
set(ZIR_INSTALL_FOLDERS
    ${CMAKE_INSTALL_BINDIR}
    ${CMAKE_INSTALL_MANDIR}/man1
    ${CMAKE_INSTALL_DATADIR}/applications
    ${CMAKE_INSTALL_DATADIR}/metainfo
    ${CMAKE_INSTALL_DATADIR}/mime/packages
    ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
    ${CMAKE_INSTALL_DATADIR}/doc/zir-eruvu
    ${CMAKE_INSTALL_DATADIR}/doc/zir-eruvu/images)
foreach(size IN LISTS ZIR_ICON_SIZES)
    list(APPEND ZIR_INSTALL_FOLDERS ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
         ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes)
endforeach()

install(CODE "set(ZIR_INSTALL_FOLDERS \"${ZIR_INSTALL_FOLDERS}\")
set(ZIR_FOLDER_NOTE \"${CMAKE_BINARY_DIR}/install_folders.txt\")")
install(CODE [[
    set(zir_created)
    if(EXISTS "${ZIR_FOLDER_NOTE}")
        file(STRINGS "${ZIR_FOLDER_NOTE}" zir_noted)
        foreach(folder IN LISTS zir_noted)
            if(IS_DIRECTORY "${folder}")
                list(APPEND zir_created "${folder}")
            endif()
        endforeach()
    endif()
    foreach(folder IN LISTS ZIR_INSTALL_FOLDERS)
        set(path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${folder}")
        while(NOT EXISTS "${path}")
            list(APPEND zir_created "${path}")
            get_filename_component(path "${path}" DIRECTORY)
        endwhile()
    endforeach()
    list(REMOVE_DUPLICATES zir_created)
    list(JOIN zir_created "\n" zir_lines)
    file(WRITE "${ZIR_FOLDER_NOTE}" "${zir_lines}\n")
]])
