# Checks the menu entry and the software-centre description with the desktop's own validators.
foreach(tool desktop-file-validate appstreamcli)
    find_program(${tool}_path ${tool} REQUIRED)
endforeach()
execute_process(COMMAND ${desktop-file-validate_path} ${DESKTOP_FILE} RESULT_VARIABLE desktop_status)
execute_process(COMMAND ${appstreamcli_path} validate --no-net --explain ${METAINFO_FILE} RESULT_VARIABLE metainfo_status)
if(NOT desktop_status EQUAL 0 OR NOT metainfo_status EQUAL 0)
    message(FATAL_ERROR "The desktop entry or the metainfo file does not validate")
endif()
