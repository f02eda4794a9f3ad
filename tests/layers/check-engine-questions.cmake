# Fails when a file above the store asks which engine holds the library, or reaches for one
# engine's own connection through it: such a caller asks for a capability instead, or the store
# offers the operation. Run as: cmake -DSOURCE_DIR=<repository> -P check-engine-questions.cmake
include(${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake)
set(folders src/library src/gui tools)
set(questions "isServer\\(\\)|\\.file\\(\\)|\\.server\\(\\)|Engine::Server|Engine::File")
set(breaches "")
foreach(folder IN LISTS folders)
    lines_matching(found "${folder}" "${questions}")
    list(APPEND breaches ${found})
endforeach()
fail_on_breaches("Files above the store that ask their engine:" "${breaches}")
