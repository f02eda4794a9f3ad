# The program's texts in other languages. lendwise.ts is the template: every text marked for
# translation, as lupdate finds it in src/. Each language has lendwise_<language>.ts, made from
# the template; lendwise_en.ts holds only the English plural forms. The build compiles each into
# share/lendwise/translations/lendwise_<language>.qm, where the program finds it, in the build
# folder as installed.
#
#   cmake --build build --target lupdate   # the template and every language, after texts changed
#
# A new language: add it to LENDWISE_LANGUAGES, run the lupdate target (it makes
# lendwise_<language>.ts from the template) and translate every message.
set(LENDWISE_LANGUAGES de)

set(LENDWISE_TRANSLATIONS_SOURCE ${CMAKE_CURRENT_LIST_DIR})
set(LENDWISE_TRANSLATIONS_DIR ${CMAKE_BINARY_DIR}/share/lendwise/translations)
set(lendwise_ts_files)
foreach(language en ${LENDWISE_LANGUAGES})
    list(APPEND lendwise_ts_files ${LENDWISE_TRANSLATIONS_SOURCE}/lendwise_${language}.ts)
endforeach()
set_source_files_properties(${lendwise_ts_files} PROPERTIES OUTPUT_LOCATION ${LENDWISE_TRANSLATIONS_DIR})
qt_add_lrelease(lendwise_library TS_FILES ${lendwise_ts_files} QM_FILES_OUTPUT_VARIABLE lendwise_qm_files
                NO_GLOBAL_TARGET OPTIONS -silent)
install(FILES ${lendwise_qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/lendwise/translations)
qt_add_resources(lendwise_library lendwise_translations PREFIX /i18n BASE ${LENDWISE_TRANSLATIONS_DIR} FILES ${lendwise_qm_files})

# Gathers the texts again: into the template, and into each language as unfinished messages.
set(lendwise_update_arguments
    -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DSOURCES=${PROJECT_SOURCE_DIR}/src
    -DTRANSLATIONS=${LENDWISE_TRANSLATIONS_SOURCE} "-DLANGUAGES=${LENDWISE_LANGUAGES}")
add_custom_target(lupdate
    COMMAND ${CMAKE_COMMAND} ${lendwise_update_arguments} -DMODE=update -P ${LENDWISE_TRANSLATIONS_SOURCE}/Update.cmake
    VERBATIM)
