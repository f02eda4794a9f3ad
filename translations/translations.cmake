# The texts of the windows in other languages. `cmake --build build --target lupdate` gathers
# every text marked for translation into lendwise.ts, the template a translator copies to
# lendwise_<language>.ts; each of those is compiled into the program, which picks the one of
# the system's language at start.
if(NOT TARGET Qt6::lupdate)
    return()
endif()
qt_add_lupdate(lendwise_gui
    TS_FILES ${CMAKE_CURRENT_LIST_DIR}/lendwise.ts
    OPTIONS -no-obsolete -locations none)
add_custom_target(lupdate DEPENDS lendwise_gui_lupdate)

file(GLOB LENDWISE_TRANSLATIONS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/lendwise_*.ts)
if(LENDWISE_TRANSLATIONS)
    qt_add_translations(lendwise_gui
        TS_FILES ${LENDWISE_TRANSLATIONS}
        RESOURCE_PREFIX /i18n
        LUPDATE_TARGET lendwise_gui_lupdate_languages)
endif()
