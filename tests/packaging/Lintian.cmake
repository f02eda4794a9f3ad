# Packs the build as the .deb its users install and holds it to Debian's policy: lintian may
# report no error, and the package recommends Qt's translations of the standard dialogs.
find_program(lintian_path lintian)
if(NOT lintian_path)
    message("lintian is not installed, so the package was not checked")
    return()
endif()
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUT} WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB package ${OUT}/*.deb)
if(NOT status EQUAL 0 OR NOT package)
    message(FATAL_ERROR "cpack made no package: ${out}${err}")
endif()
execute_process(COMMAND ${lintian_path} --no-cfg --fail-on error ${package}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT status EQUAL 0 OR out MATCHES "(^|\n)E: ")
    message(FATAL_ERROR "lintian reports errors on ${package}")
endif()
execute_process(COMMAND dpkg-deb --field ${package} Recommends OUTPUT_VARIABLE recommends)
if(NOT recommends MATCHES "qt6-translations-l10n")
    message(FATAL_ERROR "The package does not recommend qt6-translations-l10n: '${recommends}'")
endif()
