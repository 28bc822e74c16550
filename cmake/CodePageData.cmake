# The Windows code-page tables (.ucm files) are data shared beside the
# repository, not part of it: the build finds them, turns them into the
# conversion tables of src/platform/win32 with tools/UcmTables.cpp, and gives
# the tests their folder so that the tests can hold the result against them.
#
# The data folder (holding codepages/ and opencc/) is, first found:
#   - QUORVEL_DATA_DIR, given to cmake or in the environment; when given, it
#     must hold the tables;
#   - ../shared/data beside the source folder;
#   - ../shared/data beside the main checkout, when the source folder is a
#     git worktree, and beside the origin when it is a clone of a repository
#     on this machine (or a worktree of one).

set(QUORVEL_DATA_DIR "" CACHE PATH "The shared data folder (codepages/, opencc/)")
find_package(Git QUIET)
set(QV_CODEPAGES 932 936 949 950)
string(REPLACE ";" "," QV_CODEPAGE_NAMES "${QV_CODEPAGES}")

function(qv_has_codepages dir out)
  set(ok TRUE)
  foreach(cp IN LISTS QV_CODEPAGES)
    if(NOT EXISTS "${dir}/codepages/windows-${cp}-2000.ucm")
      set(ok FALSE)
    endif()
  endforeach()
  set(${out} ${ok} PARENT_SCOPE)
endfunction()

# qv_data_beside(REPO LIST): appends to LIST the data folders that may lie
# beside the checkout REPO: ../shared/data, and for a git worktree the same
# beside its main checkout (the parent of the common git folder).
function(qv_data_beside repo list)
  set(found ${${list}})
  get_filename_component(dir "${repo}/../shared/data" ABSOLUTE)
  list(APPEND found "${dir}")
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-common-dir
      WORKING_DIRECTORY "${repo}" OUTPUT_VARIABLE common
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE rc)
    if(rc EQUAL 0 AND common)
      get_filename_component(main "${common}" DIRECTORY)
      get_filename_component(dir "${main}/../shared/data" ABSOLUTE)
      list(APPEND found "${dir}")
    endif()
  endif()
  set(${list} ${found} PARENT_SCOPE)
endfunction()

function(qv_find_data_dir out)
  set(given "${QUORVEL_DATA_DIR}")
  if(NOT given AND DEFINED ENV{QUORVEL_DATA_DIR})
    set(given "$ENV{QUORVEL_DATA_DIR}")
  endif()
  if(given)
    get_filename_component(given "${given}" ABSOLUTE BASE_DIR "${CMAKE_SOURCE_DIR}")
    qv_has_codepages("${given}" ok)
    if(NOT ok)
      message(FATAL_ERROR "QUORVEL_DATA_DIR is ${given}, which holds no "
        "codepages/windows-{${QV_CODEPAGE_NAMES}}-2000.ucm")
    endif()
    set(${out} "${given}" PARENT_SCOPE)
    return()
  endif()

  set(candidates "")
  qv_data_beside("${CMAKE_SOURCE_DIR}" candidates)
  if(GIT_FOUND)
    # A clone of a repository on this machine: the data beside that one.
    execute_process(COMMAND ${GIT_EXECUTABLE} config --get remote.origin.url
      WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}" OUTPUT_VARIABLE origin
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE rc)
    string(REGEX REPLACE "^file://" "" origin "${origin}")
    if(rc EQUAL 0 AND origin AND IS_DIRECTORY "${origin}")
      get_filename_component(origin "${origin}" ABSOLUTE BASE_DIR "${CMAKE_SOURCE_DIR}")
      qv_data_beside("${origin}" candidates)
    endif()
  endif()
  list(REMOVE_DUPLICATES candidates)

  foreach(dir IN LISTS candidates)
    qv_has_codepages("${dir}" ok)
    if(ok)
      get_filename_component(dir "${dir}" REALPATH)
      set(${out} "${dir}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  list(JOIN candidates "\n  " tried)
  message(FATAL_ERROR "The Windows code-page tables were not found. Looked for "
    "codepages/windows-{${QV_CODEPAGE_NAMES}}-2000.ucm in:\n  ${tried}\n"
    "Set QUORVEL_DATA_DIR (cmake -DQUORVEL_DATA_DIR=... or the environment) to "
    "the shared data folder.")
endfunction()

# qv_codepage_data(TARGET): generates the tables' source into the build
# folder and adds it to TARGET; QV_DATA_DIR is set for the caller.
function(qv_codepage_data target)
  qv_find_data_dir(data)
  message(STATUS "Code-page tables: ${data}/codepages")
  add_executable(qv_ucm_tables ${CMAKE_SOURCE_DIR}/tools/UcmTables.cpp)
  set(args "")
  set(ucms "")
  foreach(cp IN LISTS QV_CODEPAGES)
    list(APPEND args ${cp} "${data}/codepages/windows-${cp}-2000.ucm")
    list(APPEND ucms "${data}/codepages/windows-${cp}-2000.ucm")
  endforeach()
  set(out ${CMAKE_BINARY_DIR}/generated/CodePageData.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND qv_ucm_tables ${out} ${args}
    DEPENDS qv_ucm_tables ${ucms}
    COMMENT "Reading the Windows code-page tables"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  set(QV_DATA_DIR "${data}" PARENT_SCOPE)
endfunction()
