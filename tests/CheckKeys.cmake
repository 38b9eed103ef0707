# Fails, naming the file and the line, when a key is defined anywhere in the window but in its
# command table: the table is the one place that says which key does what, so that the menus,
# the tooltips and the keys themselves cannot disagree.
# cmake -DSOURCE_DIR=... -P CheckKeys.cmake
file(GLOB_RECURSE sources "${SOURCE_DIR}/ui/*.h" "${SOURCE_DIR}/ui/*.cpp" "${SOURCE_DIR}/app/*.cpp")
set(table "${SOURCE_DIR}/ui/commands/Commands.cpp")
if(NOT EXISTS "${table}")
    message(FATAL_ERROR "the command table ${table} is missing")
endif()
set(failed "")
foreach(source IN LISTS sources)
    if(source STREQUAL table)
        continue()
    endif()
    file(STRINGS "${source}" lines REGEX "Qt::Key_|QKeySequence::[A-Z]|QKeySequence\\(Qt::")
    foreach(line IN LISTS lines)
        file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
        string(STRIP "${line}" line)
        string(APPEND failed "\n  ${name}: ${line}")
    endforeach()
endforeach()
if(failed)
    message(FATAL_ERROR "keys defined outside the command table:${failed}")
endif()
