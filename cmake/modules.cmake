# hc_module(NAME DIR [DEPS lib...]): a static library made of every .cpp in DIR.
# Each source folder is one module so that a broken file in one folder does not
# stop the others from building.
function(hc_module name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# hc_test(NAME DIR [DEPS lib...]): one GoogleTest binary made of every .cpp in DIR.
function(hc_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  if(NOT name STREQUAL "engine_base_tests")
    target_sources(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests/support/engine_teardown.cpp")
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE HC_ASSET_DIR="${HC_ASSET_DIR}"
                                             HC_GEN_ASSET_DIR="${HC_GEN_ASSET_DIR}"
                                             HC_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
  # Targets that produce content (the generated pictures) are built before any test.
  if(TARGET hc_assets)
    add_dependencies(${name} hc_assets)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
