# Kill test of saving: nimbora-cli copy killed at random moments 200 times; after each
# kill the destination document stands beside its own picture. By hand, more rounds:
#   bash tests/document/kill_save.sh build/bin/nimbora-cli data/examples/winter.nbf 2000
add_test(NAME document_kill_save
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/kill_save.sh $<TARGET_FILE:nimbora-cli>
          ${PROJECT_SOURCE_DIR}/data/examples/winter.nbf 200)
set_tests_properties(document_kill_save PROPERTIES TIMEOUT 120)
