# Runs lupdate over the sources, with -DMODE=update or -DMODE=check:
#   update  writes the template, each language's file and the English plurals anew;
#   check   fails when lupdate would add, drop or change a message of the committed template.
# Given: LUPDATE, SOURCES (the folder scanned), TRANSLATIONS (the folder of the .ts files),
# LANGUAGES; for check also WORK, a folder for the template as lupdate would make it.
set(lendwise_lupdate_options -no-obsolete -locations none -silent)

# A warning of lupdate's names a text it cannot place: a tr() outside a class of Qt's, whose
# context at run time is not the one the template gives it, so its translation is never found.
function(lendwise_lupdate ts)
    execute_process(COMMAND ${LUPDATE} ${SOURCES} -ts ${ts} ${lendwise_lupdate_options} ${ARGN}
                    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE warnings)
    if(failed)
        message(FATAL_ERROR "lupdate failed on ${ts}:\n${output}${warnings}")
    endif()
    string(REGEX REPLACE "Scanning directory[^\n]*\n?" "" warnings "${warnings}")
    if(NOT warnings STREQUAL "")
        if(MODE STREQUAL "check")
            message(FATAL_ERROR "lupdate cannot place these texts; call QCoreApplication::translate with the context "
                                "spelled out, or tr() of a class with Q_OBJECT:\n${warnings}")
        endif()
        message(WARNING "${warnings}")
    endif()
endfunction()

if(MODE STREQUAL "update")
    lendwise_lupdate(${TRANSLATIONS}/lendwise.ts)
    foreach(language IN LISTS LANGUAGES)
        lendwise_lupdate(${TRANSLATIONS}/lendwise_${language}.ts)
    endforeach()
    lendwise_lupdate(${TRANSLATIONS}/lendwise_en.ts -pluralonly)
elseif(MODE STREQUAL "check")
    file(MAKE_DIRECTORY ${WORK})
    file(COPY ${TRANSLATIONS}/lendwise.ts DESTINATION ${WORK})
    lendwise_lupdate(${WORK}/lendwise.ts)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TRANSLATIONS}/lendwise.ts ${WORK}/lendwise.ts
                    RESULT_VARIABLE differs)
    if(differs)
        execute_process(COMMAND diff -u ${TRANSLATIONS}/lendwise.ts ${WORK}/lendwise.ts OUTPUT_VARIABLE difference)
        message(FATAL_ERROR "translations/lendwise.ts is stale: lupdate adds, drops or changes these messages "
                            "(run the lupdate target, then translate the new messages):\n${difference}")
    endif()
else()
    message(FATAL_ERROR "MODE must be update or check")
endif()
