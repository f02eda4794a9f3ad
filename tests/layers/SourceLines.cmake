# Sets OUT to the lines of the headers and sources below FOLDER (a folder of SOURCE_DIR) that
# match REGEX, each as "<file>: <line>" with the file named from SOURCE_DIR, so that a layer
# rule is only its folders and the pattern that breaks it.
function(lines_matching out folder regex)
    set(found "")
    file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" lines REGEX "${regex}")
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
        foreach(line IN LISTS lines)
            string(STRIP "${line}" line)
            list(APPEND found "${shown}: ${line}")
        endforeach()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Stops the check with every breach under HEADING, one a line as it stands in its file (an
# error's own text would be wrapped and indented).
function(fail_on_breaches heading breaches)
    if(breaches)
        list(JOIN breaches "\n" text)
        message(NOTICE "${heading}\n${text}")
        list(LENGTH breaches count)
        message(FATAL_ERROR "${count} line(s) break the rule.")
    endif()
endfunction()
