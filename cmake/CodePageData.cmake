# The Windows code-page tables (.ucm files in data/codepages, with their
# licence) are data, not code: the build turns them into the conversion
# tables of src/platform/win32 with tools/UcmTables.cpp, and the tests hold
# the result against the same files.

set(QV_DATA_DIR ${CMAKE_SOURCE_DIR}/data)
set(QV_CODEPAGES 932 936 949 950)

# qv_codepage_data(TARGET): generates the tables' source into the build
# folder and adds it to TARGET.
function(qv_codepage_data target)
  add_executable(qv_ucm_tables ${CMAKE_SOURCE_DIR}/tools/UcmTables.cpp)
  set(args "")
  set(ucms "")
  foreach(cp IN LISTS QV_CODEPAGES)
    list(APPEND args ${cp} "${QV_DATA_DIR}/codepages/windows-${cp}-2000.ucm")
    list(APPEND ucms "${QV_DATA_DIR}/codepages/windows-${cp}-2000.ucm")
  endforeach()
  set(out ${CMAKE_BINARY_DIR}/generated/CodePageData.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND qv_ucm_tables ${out} ${args}
    DEPENDS qv_ucm_tables ${ucms}
    COMMENT "Reading the Windows code-page tables"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
