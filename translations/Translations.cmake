# The program's translations, one .ts file per language in this folder. lrelease (Debian's
# qt6-l10n-tools) builds each into a .qm file at build time, and the .qm files are compiled into
# the window's library as resources under :/translations, so that the program finds them wherever
# it is started from, installed or in the build tree. English needs no file of its own but the
# one that gives its plural forms (zir-eruvu_en.ts holds only those).
#
# `cmake --build build --target update_translations` runs lupdate over the sources and brings
# every .ts file up to date with the texts of the program.

set(ZIR_LANGUAGES de fr es)
set(ZIR_TRANSLATIONS_DIR ${CMAKE_CURRENT_LIST_DIR})

find_program(ZIR_LRELEASE NAMES lrelease-qt6 lrelease
             HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(ZIR_LRELEASE NAMES lrelease-qt6 lrelease)
find_program(ZIR_LUPDATE NAMES lupdate-qt6 lupdate
             HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(ZIR_LUPDATE NAMES lupdate-qt6 lupdate)
if(NOT ZIR_LRELEASE)
    message(FATAL_ERROR "lrelease of Qt 6 not found: install qt6-l10n-tools (scripts/install-deps)")
endif()

# Builds the .qm files and compiles them into target as resources.
function(zir_add_translations target)
    set(qm_files)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/translations)
    foreach(language IN LISTS ZIR_LANGUAGES ITEMS en)
        set(ts ${ZIR_TRANSLATIONS_DIR}/zir-eruvu_${language}.ts)
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/zir-eruvu_${language}.qm)
        add_custom_command(
            OUTPUT ${qm}
            COMMAND ${ZIR_LRELEASE} -silent ${ts} -qm ${qm}
            DEPENDS ${ts}
            COMMENT "Building the ${language} translation"
            VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    # English, read at every start in an English locale, is stored as it is, so that such a start
    # unpacks nothing; the others are packed with zlib, which is the smallest decompressor to bring
    # into memory, and keep the program file, most of which a start maps, smaller.
    list(POP_BACK qm_files english)
    qt_add_resources(${target} "translations" PREFIX "/translations"
                     BASE ${CMAKE_CURRENT_BINARY_DIR}/translations FILES ${qm_files}
                     OPTIONS --compress-algo zlib)
    qt_add_resources(${target} "translations-en" PREFIX "/translations"
                     BASE ${CMAKE_CURRENT_BINARY_DIR}/translations FILES ${english}
                     OPTIONS --no-compress)

    # The texts are found in every library the window shows words from.
    if(ZIR_LUPDATE)
        set(sources ${PROJECT_SOURCE_DIR}/menu ${PROJECT_SOURCE_DIR}/editor
                    ${PROJECT_SOURCE_DIR}/ui ${PROJECT_SOURCE_DIR}/app)
        set(ts_files)
        foreach(language IN LISTS ZIR_LANGUAGES)
            list(APPEND ts_files ${ZIR_TRANSLATIONS_DIR}/zir-eruvu_${language}.ts)
        endforeach()
        add_custom_target(update_translations
            COMMAND ${ZIR_LUPDATE} -silent -locations none -no-obsolete -extensions cpp,h
                    ${sources} -ts ${ts_files}
            COMMAND ${ZIR_LUPDATE} -silent -locations none -no-obsolete -pluralonly
                    -extensions cpp,h ${sources} -ts ${ZIR_TRANSLATIONS_DIR}/zir-eruvu_en.ts
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            COMMENT "Bringing the .ts files up to date with the program's texts"
            VERBATIM)
    endif()
endfunction()
