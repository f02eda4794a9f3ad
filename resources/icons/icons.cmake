# Pictures of the picture buttons, the help topics and the program icon, all drawn for Lendwise.
file(GLOB LENDWISE_ICON_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.svg)
qt_add_resources(lendwise_gui lendwise_icons
    PREFIX /icons
    BASE ${CMAKE_CURRENT_LIST_DIR}
    FILES ${LENDWISE_ICON_FILES})
