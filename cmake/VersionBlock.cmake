# The program's version block, generated at build time from the project's name and version (the
# one source of both) and linked into a program as the ELF section the version reader looks for
# (platform/VersionBlock.h). Use: menzar_add_version_block(<executable target>).

include(${CMAKE_CURRENT_LIST_DIR}/FileVersion.cmake)

add_executable(menzar_make_version_block EXCLUDE_FROM_ALL
  ${PROJECT_SOURCE_DIR}/tools/MakeVersionBlock.cpp)
target_include_directories(menzar_make_version_block PRIVATE ${PROJECT_SOURCE_DIR})
menzar_strict(menzar_make_version_block)

set(_menzar_version_dir ${PROJECT_BINARY_DIR}/version_block)
# Rewritten only when the name or version changes, so the block is regenerated exactly then.
file(CONFIGURE OUTPUT ${_menzar_version_dir}/inputs.txt
  CONTENT "${PROJECT_NAME} ${MENZAR_FILE_VERSION}\n")
add_custom_command(
  OUTPUT ${_menzar_version_dir}/VersionBlock.cpp
  COMMAND menzar_make_version_block ${_menzar_version_dir}/VersionBlock.cpp
          ${PROJECT_NAME} ${MENZAR_FILE_VERSION}
  DEPENDS menzar_make_version_block ${_menzar_version_dir}/inputs.txt
  COMMENT "Generating the version block of ${PROJECT_NAME} ${MENZAR_FILE_VERSION}"
  VERBATIM)

# An object library, so the block's object is linked in whole rather than picked from an archive.
add_library(menzar_version_block OBJECT EXCLUDE_FROM_ALL ${_menzar_version_dir}/VersionBlock.cpp)
menzar_strict(menzar_version_block)

function(menzar_add_version_block target)
  target_link_libraries(${target} PRIVATE menzar_version_block)
endfunction()
