# Fails when a file of a lower layer includes a header of a higher one. The three libraries
# share one include root, so such an include would still build; the link rule alone cannot
# see it. Run as: cmake -DSOURCE_DIR=<repository> -P check-includes.cmake
set(rules
    # folder                  headers it may not include
    "src/store|library/,gui/"
    "src/library|gui/"
    "src/gui/conventions|gui/app/,gui/titles/,gui/people/,gui/categories/,gui/setup/,gui/help/,gui/reports/,gui/stats/,gui/loans/,gui/find/"
    "tests/store|gui/"
    "tests/library|gui/")
set(breaches "")
foreach(rule IN LISTS rules)
    string(REPLACE "," ";" rule "${rule}")
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 folder)
    list(SUBLIST parts 1 -1 forbidden)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
            foreach(higher IN LISTS forbidden)
                string(FIND "${header}" "${higher}" at)
                if(at EQUAL 0)
                    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
                    list(APPEND breaches "${shown} includes ${header}, of a higher layer than ${folder}")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()
if(breaches)
    list(JOIN breaches "\n" text)
    message(FATAL_ERROR "${text}")
endif()
