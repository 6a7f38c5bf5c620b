# Kill test of saving: nimbora-cli copy killed at random moments 200 times; after each
# kill the destination document stands beside its own picture. By hand, more rounds:
#   bash tests/document/kill_save.sh build/bin/nimbora-cli data/examples/winter.nbf 2000
add_test(NAME document_kill_save
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/kill_save.sh $<TARGET_FILE:nimbora-cli>
          ${PROJECT_SOURCE_DIR}/data/examples/winter.nbf 200)
set_tests_properties(document_kill_save PROPERTIES TIMEOUT 120)

# Durability of saving through simulated power cuts on a loop-mounted ext4 image (root
# only; reported skipped elsewhere). The preloaded library fails every sync or cuts the
# power before a chosen file-system step of nimbora-cli copy; power_cut cuts it at once.
add_library(document_disk_faults MODULE ${CMAKE_CURRENT_LIST_DIR}/disk_faults_preload.cpp)
target_link_libraries(document_disk_faults PRIVATE ${CMAKE_DL_LIBS})
add_executable(document_power_cut ${CMAKE_CURRENT_LIST_DIR}/power_cut.cpp)
foreach(target document_disk_faults document_power_cut)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wconversion -Wold-style-cast)
endforeach()
add_test(NAME document_durable_save
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/durable_save.sh $<TARGET_FILE:nimbora-cli>
          ${PROJECT_SOURCE_DIR}/data/examples/winter.nbf $<TARGET_FILE:document_disk_faults>
          $<TARGET_FILE:document_power_cut>)
set_tests_properties(document_durable_save PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
