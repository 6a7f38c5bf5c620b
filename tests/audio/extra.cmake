# The listening aid's parts without audio link its QtCore library only.
target_link_libraries(audio_test_time_marks PRIVATE nimbora_listening)

# The player, recorder, marks and bad input through a real PulseAudio server that
# with_pulse.sh starts for the run (a null sink, its monitor as the input), on recordings
# that sox makes in the build folder. The only suite that links Qt Multimedia.
add_executable(audio_listening ${CMAKE_CURRENT_LIST_DIR}/listening.cpp)
target_link_libraries(audio_listening PRIVATE nimbora_test_support nimbora_audio)
nimbora_warnings(audio_listening TEST)
add_dependencies(audio_listening nimbora_data)
set(audio_env "QT_QPA_PLATFORM=offscreen;NIMBORA_SOURCE_DIR=${PROJECT_SOURCE_DIR};NIMBORA_BINARY_DIR=${CMAKE_BINARY_DIR};NIMBORA_AUDIO_FIXTURES=${CMAKE_BINARY_DIR}/tests/audio")
add_test(NAME audio_listening COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/with_pulse.sh $<TARGET_FILE:audio_listening>)
# Alone: its checks of pace and length need a sink that is fed in time.
set_tests_properties(audio_listening PROPERTIES ENVIRONMENT "${audio_env}" SKIP_RETURN_CODE 77 TIMEOUT 300 RUN_SERIAL TRUE)
# A system without a FLAC decoder (both of GStreamer's ranked out): the message names the
# missing part.
add_test(NAME audio_missing_codec
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/with_pulse.sh env GST_PLUGIN_FEATURE_RANK=flacdec:NONE,avdec_flac:NONE
          NIMBORA_TEST_NO_FLAC=1 $<TARGET_FILE:audio_listening> missingCodec)
set_tests_properties(audio_missing_codec PROPERTIES ENVIRONMENT "${audio_env}" SKIP_RETURN_CODE 77 TIMEOUT 120)
# A system without an audio input: the recorder says so.
add_test(NAME audio_record_without_input
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/with_pulse.sh $<TARGET_FILE:audio_listening> recordWithoutInput)
set_tests_properties(audio_record_without_input PROPERTIES ENVIRONMENT "${audio_env};NIMBORA_TEST_NO_INPUT=1"
                     SKIP_RETURN_CODE 77 TIMEOUT 120)

# The real program under Xvfb with the recording open and the keys pressed in the station
# sheet; the screenshot stays in the build folder.
add_test(NAME audio_e2e_listening
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/with_pulse.sh bash ${CMAKE_CURRENT_LIST_DIR}/e2e_listening.sh $<TARGET_FILE:nimbora>)
set_tests_properties(audio_e2e_listening PROPERTIES
  ENVIRONMENT "NIMBORA_AUDIO_FIXTURES=${CMAKE_BINARY_DIR}/tests/audio;E2E_SHOT_DIR=${CMAKE_BINARY_DIR}/tests/audio"
  SKIP_RETURN_CODE 77 TIMEOUT 180 RUN_SERIAL TRUE)
