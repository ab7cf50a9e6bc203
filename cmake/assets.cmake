# Programs read their assets from a folder beside them, so the build keeps a copy there.
# In that copy, English stands in for every text that a translation lacks.
file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/assets.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PROJECT_BINARY_DIR}/assets
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/texts fill ${PROJECT_BINARY_DIR}/assets/Localization
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/assets.stamp
  DEPENDS ${assets} ${PROJECT_SOURCE_DIR}/scripts/texts
  COMMENT "Copying assets"
  VERBATIM)
add_custom_target(kestrow_assets DEPENDS ${PROJECT_BINARY_DIR}/assets.stamp)
