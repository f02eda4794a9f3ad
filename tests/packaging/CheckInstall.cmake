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
             share/man/de/man1/lendwise.1.gz
             share/lendwise/translations/lendwise_en.qm
             share/doc/lendwise/copyright
             share/doc/lendwise/changelog.gz)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "The install lacks ${file}")
    endif()
endforeach()
foreach(language IN LISTS LANGUAGES)
    if(NOT EXISTS ${PREFIX}/share/lendwise/translations/lendwise_${language}.qm)
        message(FATAL_ERROR "The install lacks the translation lendwise_${language}.qm")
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
# Under German the installed program answers in German, Qt's own words (the parser's headings)
# included: Qt's translations come from Debian's qt6-translations-l10n.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
                        LANGUAGE=de ${PREFIX}/bin/lendwise --help
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "Diese Hilfe zeigen und beenden" OR NOT out MATCHES "Optionen:")
    message(FATAL_ERROR "lendwise --help under German gave status ${status}, output '${out}', errors '${err}'")
endif()
