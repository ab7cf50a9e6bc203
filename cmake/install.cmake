# An installed game finds its assets from where the program lies, so the prefix may be moved.
install(TARGETS kestrow DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION share/kestrow)
install(FILES desktop/kestrow.desktop DESTINATION share/applications)
install(FILES desktop/kestrow.svg DESTINATION share/icons/hicolor/scalable/apps)
