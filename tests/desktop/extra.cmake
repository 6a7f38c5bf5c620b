# The installed program and its Debian package. Both install the built tree, so they run
# after the whole build, as the rest of the suite does.

# cmake --install into a temporary prefix: layout, desktop entry, file type, metadata and
# icons checked with the Debian tools; the installed programs run from the prefix.
add_test(NAME desktop_install_layout
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_layout.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
set_tests_properties(desktop_install_layout PROPERTIES TIMEOUT 180)

# cpack -G DEB: the package's files and dependencies, and the programs run from its contents.
add_test(NAME desktop_debian_package
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/debian_package.sh ${CMAKE_BINARY_DIR})
set_tests_properties(desktop_debian_package PROPERTIES TIMEOUT 300)
