# `make package-windows`: the zip and the installer, made from the two programs alone (no test is
# built for them). Both hold one staged folder: menzar.exe and menzar-convert.exe stripped,
# Help\index.htm, a short README.txt, CHANGELOG.txt and LICENSE.txt; the zip as Menzar\, the
# installer through cmake/Menzar.wxs.
find_program(WIXL wixl REQUIRED)
find_program(MSIBUILD msibuild REQUIRED)
find_program(ZIP zip REQUIRED)
set(package_root ${PROJECT_BINARY_DIR}/package)
set(stage ${package_root}/Menzar)
set(staged ${stage}/menzar.exe ${stage}/menzar-convert.exe ${stage}/Help/index.htm
           ${stage}/README.txt ${stage}/CHANGELOG.txt ${stage}/LICENSE.txt)
set(readme ${PROJECT_SOURCE_DIR}/resources/README-Windows.txt)
add_custom_command(
  OUTPUT ${staged}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/Help
  COMMAND ${CMAKE_STRIP} -o ${stage}/menzar.exe $<TARGET_FILE:menzar>
  COMMAND ${CMAKE_STRIP} -o ${stage}/menzar-convert.exe $<TARGET_FILE:menzar-convert>
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/Help/index.htm ${stage}/Help/index.htm
  COMMAND ${CMAKE_COMMAND} -E copy ${readme} ${stage}/README.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${stage}/CHANGELOG.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${stage}/LICENSE.txt
  DEPENDS menzar menzar-convert ${PROJECT_SOURCE_DIR}/Help/index.htm ${readme}
          ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/LICENSE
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
# files wait for. wixl has no element for the environment, so msibuild adds the user's PATH entry
# for the installation folder (appended, removed at uninstall; cmake/MenzarEnvironment.idt) and
# the standard actions that write and remove it.
set(environment_sequence "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES")
function(menzar_windows_installer target file version)
  set(wxs ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Menzar.wxs)
  set(idt ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/MenzarEnvironment.idt)
  add_custom_command(
    OUTPUT ${file}
    COMMAND ${WIXL} -a x64 -D Version=${version} -D Stage=package/Menzar
            -D Icon=window/win32/menzar.ico -o ${file} ${wxs}
    COMMAND ${MSIBUILD} ${file} -i ${idt}
            -q "${environment_sequence} ('RemoveEnvironmentStrings', 3300)"
            -q "${environment_sequence} ('WriteEnvironmentStrings', 5200)"
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DEPENDS ${wxs} ${idt} ${staged}
    VERBATIM)
  add_custom_target(${target} DEPENDS ${file})
endfunction()

set(msi_file ${PROJECT_BINARY_DIR}/menzar-${PROJECT_VERSION}-x64.msi)
menzar_windows_installer(menzar_installer ${msi_file} ${PROJECT_VERSION})
add_custom_target(menzar_packages DEPENDS ${zip_file} menzar_installer)
