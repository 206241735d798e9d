# The program's version resource (VERSIONINFO), generated from the project's name and version (the
# one source of both) and compiled by windres into a program, where the version reader finds it
# (platform/VersionBlock.h). Use: menzar_add_version_block(<executable target>).

include(${CMAKE_CURRENT_LIST_DIR}/FileVersion.cmake)

# Writes the resource script to `output`; WITHOUT_TRANSLATION leaves out its translation list.
function(menzar_version_resource output)
  cmake_parse_arguments(V "WITHOUT_TRANSLATION" "" "" ${ARGN})
  if(V_WITHOUT_TRANSLATION)
    set(MENZAR_VAR_FILE_INFO "")
  else()
    set(MENZAR_VAR_FILE_INFO [[
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x0409, 1252
  END]])
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionResource.rc.in ${output} @ONLY)
endfunction()

set(_menzar_version_rc ${PROJECT_BINARY_DIR}/version_resource/VersionResource.rc)
menzar_version_resource(${_menzar_version_rc})
add_library(menzar_version_block OBJECT EXCLUDE_FROM_ALL ${_menzar_version_rc})

function(menzar_add_version_block target)
  target_link_libraries(${target} PRIVATE menzar_version_block)
endfunction()
