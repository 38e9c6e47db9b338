# The application object, and the desktop program around it.

wendrix_add_library(wendrix_app
    SOURCES
        Options.cpp Options.h
        WendrixMobile3.cpp WendrixMobile3.h
    LINK Qt6::Quick wendrix_views wendrix_viewsplugin wendrix_controlsplugin wendrix_stylesplugin wendrix_calendarplugin
)

qt_add_executable(wendrix main.cpp)
target_link_libraries(wendrix PRIVATE wendrix_app wendrix_desktop)

install(TARGETS wendrix)
install(FILES ${PROJECT_SOURCE_DIR}/resources/wendrix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES styles/icons/logo.svg RENAME wendrix.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
