# Fails, naming the files, when a C++ source of the project is not formatted as .clang-format
# says. cmake -DCLANG_FORMAT=... -DSOURCE_DIR=... -P CheckFormat.cmake
set(folders app assets bench editor fuzz menu pch tests tiles tools ui)
set(sources)
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
    list(APPEND sources ${found})
endforeach()
list(LENGTH sources count)
if(count EQUAL 0)
    message(FATAL_ERROR "no C++ sources found under ${SOURCE_DIR}")
endif()
execute_process(
    COMMAND ${CLANG_FORMAT} --dry-run --Werror --style=file ${sources}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${result}: these sources differ from .clang-format; "
                        "run clang-format -i on the files named above")
endif()
message(STATUS "${count} C++ sources formatted as .clang-format says")
