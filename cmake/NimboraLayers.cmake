# The program's layers, lowest first, and the source folders of each. A library of one layer
# may include its own layer and the layers below it, never one above. nimbora-cli stands on
# the core alone, and nothing else includes it. (The core's files in src/mapwin are the ones
# directly inside; its ui/ folder belongs to the windows.)
set(NIMBORA_LAYERS core services windows shell)
set(NIMBORA_LAYER_FOLDERS_core document plot analysis mapwin)
set(NIMBORA_LAYER_FOLDERS_services services)
set(NIMBORA_LAYER_FOLDERS_windows sheets mapwin/ui auxiliary audio)
set(NIMBORA_LAYER_FOLDERS_shell app)
set(NIMBORA_LAYER_FOLDERS_cli cli)

# Gives target, a library of the given layer (or cli), a folder of stand-in headers searched
# before the source folder: one for every header it must not include, each only an #error.
# A wrong include then fails to build and says why.
function(nimbora_layer_guard target layer)
  if(layer STREQUAL "cli")
    set(forbidden services windows shell)
  else()
    list(FIND NIMBORA_LAYERS ${layer} index)
    if(index LESS 0)
      message(FATAL_ERROR "nimbora_layer_guard: no layer named ${layer}")
    endif()
    math(EXPR first "${index} + 1")
    set(forbidden)
    list(LENGTH NIMBORA_LAYERS count)
    if(first LESS count)
      list(SUBLIST NIMBORA_LAYERS ${first} -1 forbidden)
    endif()
    list(APPEND forbidden cli)
  endif()
  set(guard_dir ${CMAKE_BINARY_DIR}/layer_guard/${layer})
  foreach(above ${forbidden})
    foreach(folder ${NIMBORA_LAYER_FOLDERS_${above}})
      file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
      foreach(header ${headers})
        file(CONFIGURE OUTPUT ${guard_dir}/${header} CONTENT
          "#error \"${header} is in the ${above} layer, which the ${layer} layer must not include (README, Layout)\"\n")
      endforeach()
    endforeach()
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${guard_dir})
endfunction()
