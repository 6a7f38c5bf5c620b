# An include against the layers' direction fails to build, with the guard's message. Each
# case compiles one file that includes a header of a layer above, as its layer's library
# would; the build runs when the test runs, so the cases hold the build tree one at a time.
set(wrong_includes
  "core services/AppContext.h services"
  "services sheets/EntrySheet.h windows"
  "services app/MainWindow.h shell"
  "windows app/MainWindow.h shell"
  "windows cli/CliCommands.h cli"
  "cli mapwin/ui/MapWindow.h windows")
set(libraries_core nimbora_core)
set(libraries_services nimbora_services)
set(libraries_windows nimbora_windows)
set(libraries_cli nimbora_cli_lib)
foreach(case ${wrong_includes})
  string(REPLACE " " ";" case ${case})
  list(GET case 0 layer)
  list(GET case 1 header)
  list(GET case 2 above)
  string(MAKE_C_IDENTIFIER ${header} header_id)
  set(target layers_${layer}_includes_${header_id})
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/layers/${target}.cpp CONTENT "#include \"${header}\"\n")
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/layers/${target}.cpp)
  target_link_libraries(${target} PRIVATE ${libraries_${layer}})
  nimbora_layer_guard(${target} ${layer})
  add_test(NAME ${target} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${target})
  set_tests_properties(${target} PROPERTIES
    PASS_REGULAR_EXPRESSION "${header} is in the ${above} layer, which the ${layer} layer must not include"
    RESOURCE_LOCK nimbora_build_tree TIMEOUT 300)
endforeach()
