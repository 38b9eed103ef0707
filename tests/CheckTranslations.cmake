# Fails, naming the language and the texts, when a text that the window shows has no translation
# in a language: lupdate gathers the texts of the sources into copies of the .ts files, and any
# entry left unfinished there is a text that would show in English.
# cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -P CheckTranslations.cmake
file(GLOB ts_files "${SOURCE_DIR}/translations/zir-eruvu_*.ts")
list(LENGTH ts_files count)
if(count EQUAL 0)
    message(FATAL_ERROR "no translations found under ${SOURCE_DIR}/translations")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failed "")
foreach(ts IN LISTS ts_files)
    get_filename_component(name "${ts}" NAME)
    set(copy "${WORK_DIR}/${name}")
    file(COPY_FILE "${ts}" "${copy}")
    # English holds only its plural forms; every other language holds every text.
    set(only)
    if(name STREQUAL "zir-eruvu_en.ts")
        set(only -pluralonly)
    endif()
    execute_process(
        COMMAND ${LUPDATE} -silent -locations none -no-obsolete ${only} -extensions cpp,h
                menu editor ui app -ts "${copy}"
        WORKING_DIRECTORY "${SOURCE_DIR}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed (${result}) on ${name}")
    endif()
    file(READ "${copy}" content)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\""
                 missing "${content}")
    # The entries are taken apart by their markup, not as a list: texts may hold semicolons.
    string(REGEX REPLACE "<source>([^<]*)</source>[ \t\r\n]*<translation type=\"unfinished\""
                         "\n  ${name}: \\1" lines "${missing}")
    string(REPLACE ";" "" lines "${lines}")
    string(REPLACE "&amp" "&" lines "${lines}")
    string(REPLACE "&quot" "\"" lines "${lines}")
    string(APPEND failed "${lines}")
endforeach()
if(NOT failed STREQUAL "")
    message(FATAL_ERROR "texts without a translation (translate them in the .ts file, after "
                        "cmake --build BUILD --target update_translations):${failed}")
endif()
message(STATUS "${count} translations hold every text of the program")
