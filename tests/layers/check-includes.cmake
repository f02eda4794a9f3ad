# Fails when a file of a lower layer includes a header of a higher one. The three libraries
# share one include root, so such an include would still build; the link rule alone cannot
# see it. Run as: cmake -DSOURCE_DIR=<repository> -P check-includes.cmake
include(${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake)
set(rules
    # folder                  headers it may not include
    "src/store|library/,gui/"
    "src/library|gui/"
    "src/gui/conventions|gui/app/,gui/titles/,gui/people/,gui/categories/,gui/setup/,gui/help/,gui/reports/,gui/stats/,gui/loans/,gui/find/"
    "tests/store|gui/"
    "tests/library|gui/")
set(breaches "")
foreach(rule IN LISTS rules)
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 folder)
    list(GET parts 1 higher)
    string(REPLACE "," "|" higher "${higher}")
    lines_matching(found "${folder}" "^[ \t]*#[ \t]*include[ \t]*\"(${higher})")
    list(APPEND breaches ${found})
endforeach()
fail_on_breaches("Files that include a header of a higher layer than their own:" "${breaches}")
