# Helpers that turn the source folders into libraries and test programs.

set(QV_LAYERS "")

# qv_layer(NAME DIR DEPS...): object library qv_NAME from DIR/*.cpp.
# main.cpp is the executable's own and stays out of every layer.
function(qv_layer name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  if(NOT srcs)
    return()
  endif()
  add_library(qv_${name} OBJECT ${srcs})
  target_include_directories(qv_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set_target_properties(qv_${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  foreach(dep IN LISTS ARGN)
    if(TARGET qv_${dep})
      target_link_libraries(qv_${name} PUBLIC qv_${dep})
    endif()
  endforeach()
endfunction()

# qv_existing(OUT layers...): the qv_ targets among the layers that have sources.
function(qv_existing out)
  set(found "")
  foreach(layer IN LISTS ARGN)
    if(TARGET qv_${layer})
      list(APPEND found qv_${layer})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(qv_core_library name)
  qv_existing(libs ${ARGN})
  set(objs "")
  foreach(lib IN LISTS libs)
    list(APPEND objs $<TARGET_OBJECTS:${lib}>)
  endforeach()
  add_library(${name} STATIC ${objs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ICU::uc ICU::i18n)
  foreach(lib IN LISTS libs)
    target_include_directories(${name} PUBLIC $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
endfunction()

# qv_tests(FOLDER layers...): one GoogleTest program for tests/FOLDER/*.cpp,
# linked with the objects of the layers it needs.
function(qv_tests folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  qv_existing(libs ${ARGN})
  add_executable(test_${folder} ${srcs})
  target_include_directories(test_${folder} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_${folder} PRIVATE ${libs} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(test_${folder} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # A stand-in for the desktop's opener comes first on the tests' PATH, so
  # that no test ever opens a real viewer.
  gtest_discover_tests(test_${folder} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES ENVIRONMENT "QUORVEL_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "PATH=path_list_prepend:${CMAKE_SOURCE_DIR}/tests/support/bin")
endfunction()
