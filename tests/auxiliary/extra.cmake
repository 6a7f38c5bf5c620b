# The browser window's tests serve their pages on the loopback interface.
find_package(Qt6 6.4 REQUIRED COMPONENTS Network)
target_link_libraries(auxiliary_test_browser_window PRIVATE Qt6::Network)

# The browser window's tests once more on a private X server, where the page engine
# draws through OpenGL (the offscreen platform has none).
add_test(NAME auxiliary_test_browser_window_on_x
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_on_x.sh $<TARGET_FILE:auxiliary_test_browser_window>)
set_tests_properties(auxiliary_test_browser_window_on_x PROPERTIES
  ENVIRONMENT "NIMBORA_SOURCE_DIR=${PROJECT_SOURCE_DIR};NIMBORA_BINARY_DIR=${CMAKE_BINARY_DIR}"
  TIMEOUT 300)
