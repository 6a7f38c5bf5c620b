# End-to-end run of the real nimbora under Xvfb: a stroke on the map window saved
# through the exit question (the script starts its own X server and uses xdotool).
add_test(NAME mapwin_e2e_map_stroke COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_map_stroke.sh $<TARGET_FILE:nimbora>
                                          ${PROJECT_SOURCE_DIR}/data/examples/winter.nbf)
set_tests_properties(mapwin_e2e_map_stroke PROPERTIES TIMEOUT 120)

# The analysis assistant in the real program: the overlay and the map check on the screen,
# neither in the work picture.
add_test(NAME mapwin_e2e_map_analysis COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_map_analysis.sh $<TARGET_FILE:nimbora>
                                            ${PROJECT_SOURCE_DIR}/data/examples/winter.nbf)
set_tests_properties(mapwin_e2e_map_analysis PROPERTIES TIMEOUT 120)
