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

# The real program and the page engine under Xvfb with xdotool: refused as root without the
# engine's switch (the program goes on, a typed station is saved intact), started with it,
# refused without OpenGL.
add_test(NAME auxiliary_e2e_page_engine
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_page_engine.sh $<TARGET_FILE:nimbora>)
set_tests_properties(auxiliary_e2e_page_engine PROPERTIES TIMEOUT 180)
