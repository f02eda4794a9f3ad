# Fails when a file above the store asks which engine holds the library, reaches for one
# engine's own connection through it, or reads one engine's codes: such a caller asks for a
# capability or the store's own question (StoreError) instead, or the store offers the operation.
# Run as: cmake -DSOURCE_DIR=<repository> -P check-engine-questions.cmake
include(${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake)
set(folders src/library src/gui tools)
set(questions "isServer\\(\\)|\\.file\\(\\)|\\.server\\(\\)|Engine::Server|Engine::File|SQLITE_[A-Z]|sqlite3_[a-z]|<sqlite3\\.h>")
set(breaches "")
foreach(folder IN LISTS folders)
    lines_matching(found "${folder}" "${questions}")
    list(APPEND breaches ${found})
endforeach()
fail_on_breaches("Files above the store that ask their engine:" "${breaches}")
