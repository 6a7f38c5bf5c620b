# Warnings are errors in our own code only; Qt's headers come in as system headers.
function(nimbora_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Werror
    -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wconversion -Wnull-dereference -Wdouble-promotion -Wformat=2
    -Wimplicit-fallthrough)
  # Single precision is part of the map's arithmetic; float->double promotion is wanted in places.
  target_compile_options(${target} PRIVATE -Wno-double-promotion)
  target_compile_definitions(${target} PRIVATE QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
  # Program code spells out every text's encoding; tests may use plain literals.
  if(NOT ARGV1 STREQUAL "TEST")
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
  endif()
  if(NIMBORA_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# A subsystem folder adds its files to two libraries: files directly in the folder
# belong to the core (QtCore/QtGui only), files in its ui/ subfolder to the windows.
function(nimbora_subsystem)
  file(GLOB core_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(core_sources)
    target_sources(nimbora_core PRIVATE ${core_sources})
  endif()
  file(GLOB ui_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
  if(ui_sources)
    target_sources(nimbora_windows PRIVATE ${ui_sources})
  endif()
endfunction()

# A folder whose every file is a window file.
function(nimbora_window_subsystem)
  file(GLOB ui_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(ui_sources)
    target_sources(nimbora_windows PRIVATE ${ui_sources})
  endif()
endfunction()
