# Installs into a fresh prefix and checks that everything a desktop needs is there, that no
# library was installed beside the program, and that the installed program answers --version
# without a display.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file bin/lendwise
             share/applications/org.lendwise.Lendwise.desktop
             share/metainfo/org.lendwise.Lendwise.metainfo.xml
             share/icons/hicolor/scalable/apps/lendwise.svg
             share/man/man1/lendwise.1.gz
             share/doc/lendwise/copyright
             share/doc/lendwise/changelog.gz)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "The install lacks ${file}")
    endif()
endforeach()
if(EXISTS ${PREFIX}/bin/lndw32.mdb)
    message(FATAL_ERROR "A library was installed beside the program")
endif()
# With no display to be had: the option must be answered before the program reaches for one.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
                        ${PREFIX}/bin/lendwise --version
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "Lendwise ${VERSION}\n")
    message(FATAL_ERROR "lendwise --version gave status ${status}, output '${out}', errors '${err}'")
endif()
