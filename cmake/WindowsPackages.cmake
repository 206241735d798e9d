# `make package-windows`: the zip and the installer, made from the two programs alone (no test is
# built for them). Both hold one staged folder: menzar.exe and menzar-convert.exe stripped,
# Help\index.htm and LICENSE.txt; the zip as Menzar\, the installer through cmake/Menzar.wxs.
find_program(WIXL wixl REQUIRED)
find_program(ZIP zip REQUIRED)
set(package_root ${PROJECT_BINARY_DIR}/package)
set(stage ${package_root}/Menzar)
set(staged ${stage}/menzar.exe ${stage}/menzar-convert.exe ${stage}/Help/index.htm
           ${stage}/LICENSE.txt)
add_custom_command(
  OUTPUT ${staged}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/Help
  COMMAND ${CMAKE_STRIP} -o ${stage}/menzar.exe $<TARGET_FILE:menzar>
  COMMAND ${CMAKE_STRIP} -o ${stage}/menzar-convert.exe $<TARGET_FILE:menzar-convert>
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/Help/index.htm ${stage}/Help/index.htm
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${stage}/LICENSE.txt
  DEPENDS menzar menzar-convert ${PROJECT_SOURCE_DIR}/Help/index.htm ${PROJECT_SOURCE_DIR}/LICENSE
  VERBATIM)

set(zip_file ${PROJECT_BINARY_DIR}/menzar-${PROJECT_VERSION}-windows-x86_64.zip)
add_custom_command(
  OUTPUT ${zip_file}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${zip_file}
  COMMAND ${ZIP} -q -r -X ${zip_file} Menzar
  WORKING_DIRECTORY ${package_root}
  DEPENDS ${staged}
  VERBATIM)

# An installer of the staged folder that calls itself `version`: the package's with the project
# version; the installer test also builds one of an older version to upgrade from. wixl takes its
# sources relative to the folder it runs in; the icon is made with menzar.exe, which the staged
# files wait for.
function(menzar_windows_installer target file version)
  add_custom_command(
    OUTPUT ${file}
    COMMAND ${WIXL} -a x64 -D Version=${version} -D Stage=package/Menzar
            -D Icon=window/win32/menzar.ico -o ${file} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Menzar.wxs
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Menzar.wxs ${staged}
    VERBATIM)
  add_custom_target(${target} DEPENDS ${file})
endfunction()

set(msi_file ${PROJECT_BINARY_DIR}/menzar-${PROJECT_VERSION}-x64.msi)
menzar_windows_installer(menzar_installer ${msi_file} ${PROJECT_VERSION})
add_custom_target(menzar_packages DEPENDS ${zip_file} menzar_installer)
