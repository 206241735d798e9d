# The four-part file version of the project (missing parts are 0): MENZAR_FILE_VERSION "a.b.c.d"
# and MENZAR_FILE_VERSION_COMMAS "a,b,c,d".
set(_menzar_version_parts "")
foreach(part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND _menzar_version_parts 0)
  else()
    list(APPEND _menzar_version_parts ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN _menzar_version_parts "." MENZAR_FILE_VERSION)
list(JOIN _menzar_version_parts "," MENZAR_FILE_VERSION_COMMAS)
