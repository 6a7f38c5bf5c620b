# Smoke test: the real nimbora on a private X server, ended through its exit question.
# The script starts its own Xvfb and drives the program with xdotool
# (tools/setup-debian.sh installs both).
add_test(NAME app_smoke_nimbora COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke_nimbora.sh $<TARGET_FILE:nimbora>)
set_tests_properties(app_smoke_nimbora PROPERTIES TIMEOUT 120)

# File > Open and Save As in the real program, compared with nimbora-cli copy.
add_test(NAME app_e2e_file_commands
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_file_commands.sh $<TARGET_FILE:nimbora> $<TARGET_FILE:nimbora-cli>
          ${PROJECT_SOURCE_DIR}/data/examples/winter.nbf)
set_tests_properties(app_e2e_file_commands PROPERTIES TIMEOUT 120)

# Kill test of File > Save in the real program: Ctrl+S under xdotool, SIGKILL at random
# moments, 200 kills and restarts; after each the document opens beside its own picture.
# By hand, more rounds and a fixed seed:
#   bash tests/app/kill_save_gui.sh build/bin/nimbora build/bin/nimbora-cli data/examples/winter.nbf 1000 42
add_test(NAME app_kill_save_gui
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/kill_save_gui.sh $<TARGET_FILE:nimbora> $<TARGET_FILE:nimbora-cli>
          ${PROJECT_SOURCE_DIR}/data/examples/winter.nbf 200)
# Each round starts the program, about a second and more on a busy machine (a host that
# takes half the CPU made it 900 s); it runs first, beside the shorter tests.
set_tests_properties(app_kill_save_gui PROPERTIES TIMEOUT 1800 COST 1000)

# Printing through a real CUPS with cups-pdf printers: the script starts a private
# scheduler and runs this program against it; without root or CUPS it reports a skip.
add_executable(app_cups_print ${CMAKE_CURRENT_LIST_DIR}/cups/test_cups_print.cpp)
target_link_libraries(app_cups_print PRIVATE nimbora_test_support)
nimbora_warnings(app_cups_print TEST)
add_dependencies(app_cups_print nimbora_data)
add_test(NAME app_cups_print COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/cups_print.sh $<TARGET_FILE:app_cups_print>)
set_tests_properties(app_cups_print PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;NIMBORA_SOURCE_DIR=${PROJECT_SOURCE_DIR};NIMBORA_BINARY_DIR=${CMAKE_BINARY_DIR}"
  SKIP_RETURN_CODE 77 TIMEOUT 300)

# Crash recovery in the real program: three station rows and a memo typed, SIGKILL, the
# restore question at the next start, Yes brings the work back under its original path.
add_test(NAME app_e2e_crash_recovery
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_crash_recovery.sh $<TARGET_FILE:nimbora>
          ${PROJECT_SOURCE_DIR}/data/examples/winter.nbf)
set_tests_properties(app_e2e_crash_recovery PROPERTIES TIMEOUT 120)
# The same with strokes on the map, stored by leaving the map for the memo: Yes brings back
# the work picture as it was stored before the kill, pixel for pixel.
add_test(NAME app_e2e_crash_recovery_map
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_crash_recovery_map.sh $<TARGET_FILE:nimbora>
          ${PROJECT_SOURCE_DIR}/data/examples/winter.nbf)
set_tests_properties(app_e2e_crash_recovery_map PROPERTIES TIMEOUT 120)
