# End-to-end test: the station sheet filled with the keyboard in the real nimbora on a
# private X server, saved through the exit question (Xvfb and xdotool, as the smoke test).
add_test(NAME sheets_e2e_station_sheet
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_station_sheet.sh $<TARGET_FILE:nimbora>)
set_tests_properties(sheets_e2e_station_sheet PROPERTIES TIMEOUT 120)
# The same for the fishery sheet: a pressure system, an isobar and a front point.
add_test(NAME sheets_e2e_fishery_sheet
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_fishery_sheet.sh $<TARGET_FILE:nimbora>)
set_tests_properties(sheets_e2e_fishery_sheet PROPERTIES TIMEOUT 120)
# The highlight on the station sheet: every way onto a station name, checked on screenshots.
add_test(NAME sheets_e2e_station_highlight
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_station_highlight.sh $<TARGET_FILE:nimbora>)
set_tests_properties(sheets_e2e_station_highlight PROPERTIES TIMEOUT 120)
# A return to the hour field in the middle of the bulletin leaves the first station as it was.
add_test(NAME sheets_e2e_station_hour
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_station_hour.sh $<TARGET_FILE:nimbora>)
set_tests_properties(sheets_e2e_station_hour PROPERTIES TIMEOUT 120)
# Fast entry: 20 stations typed with the keyboard alone, at a typist's pace, saved equal to
# the same stations entered with the keypads.
add_test(NAME sheets_e2e_station_typist
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_station_typist.sh $<TARGET_FILE:nimbora>)
set_tests_properties(sheets_e2e_station_typist PROPERTIES TIMEOUT 300)
