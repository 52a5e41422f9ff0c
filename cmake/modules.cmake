# Include roots. No target gets the repository root as an include directory: each library gets a
# root of its own in the build tree, ${CMAKE_BINARY_DIR}/include/<target>, holding one symbolic
# link per source folder it owns (include/hc_toolkit/toolkit -> <repo>/toolkit). Headers keep
# their repository path ("toolkit/drop_view.h"), and a target sees only its own folders and
# those of the libraries it links, so an include against the direction of the layers fails to
# build.
#
# hc_export_folder(TARGET FOLDER... [ROOT name]): links each FOLDER (relative to the repository
# root) into the include root ${CMAKE_BINARY_DIR}/include/<name> (by default TARGET's own) and
# gives TARGET that root: PUBLIC, INTERFACE for an interface library, PRIVATE for an executable.
function(hc_export_folder target)
  cmake_parse_arguments(ARG "" "ROOT" "" ${ARGN})
  if(NOT ARG_ROOT)
    set(ARG_ROOT ${target})
  endif()
  set(root "${CMAKE_BINARY_DIR}/include/${ARG_ROOT}")
  foreach(folder ${ARG_UNPARSED_ARGUMENTS})
    if(NOT IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${folder}")
      message(FATAL_ERROR "hc_export_folder(${target}): no folder ${folder}")
    endif()
    set(link "${root}/${folder}")
    get_filename_component(parent "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT IS_SYMLINK "${link}")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${link}" SYMBOLIC)
    endif()
  endforeach()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  elseif(kind STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()

# hc_module(NAME DIR [ROOT name FOLDER folder] [DEPS lib...]): a static library made of every
# .cpp in DIR (relative to the calling folder). It exports DIR alone, or with ROOT and FOLDER the
# repository folder FOLDER through the shared include root ROOT (the engine's modules share one
# root holding engine/). Each source folder is one module so that a broken file in one folder
# does not stop the others from building.
function(hc_module name dir)
  cmake_parse_arguments(ARG "" "ROOT;FOLDER" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  if(ARG_ROOT)
    hc_export_folder(${name} ${ARG_FOLDER} ROOT ${ARG_ROOT})
  else()
    file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
    hc_export_folder(${name} ${folder})
  endif()
endfunction()

# hc_test(NAME DIR [DEPS lib...]): one GoogleTest binary made of every .cpp in DIR (relative to
# tests/). The test sees the tests/ folder ("tests/support/...") and what its DEPS export (the
# game's tests link the driver, hc_driver, for tools/driver/). A declared folder that does not
# exist or holds no .cpp fails the configure; so does a test folder that no hc_test declares
# (hc_check_test_folders).
function(hc_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(folder "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
  if(NOT IS_DIRECTORY "${folder}")
    message(FATAL_ERROR "hc_test(${name}): the test folder ${folder} does not exist")
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS "${folder}/*.cpp")
  if(NOT srcs)
    message(FATAL_ERROR "hc_test(${name}): the test folder ${folder} holds no .cpp file")
  endif()
  set_property(GLOBAL APPEND PROPERTY HC_TEST_FOLDERS "${folder}")
  add_executable(${name} ${srcs})
  if(NOT name STREQUAL "engine_base_tests")
    target_sources(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests/support/engine_teardown.cpp")
  endif()
  hc_export_folder(${name} tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE HC_ASSET_DIR="${HC_ASSET_DIR}"
                                             HC_GEN_ASSET_DIR="${HC_GEN_ASSET_DIR}"
                                             HC_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
  # The generated pictures (tools/) are built before any test.
  add_dependencies(${name} hc_assets)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# hc_check_test_folders(ROOT [EXCEPT dir...]): every folder below ROOT that holds a .cpp file
# (other than the EXCEPT ones, relative to ROOT) must be declared by an hc_test.
function(hc_check_test_folders root)
  cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
  get_property(declared GLOBAL PROPERTY HC_TEST_FOLDERS)
  file(GLOB_RECURSE cpps CONFIGURE_DEPENDS "${root}/*.cpp")
  foreach(cpp ${cpps})
    get_filename_component(folder "${cpp}" DIRECTORY)
    file(RELATIVE_PATH rel "${root}" "${folder}")
    if(rel IN_LIST ARG_EXCEPT)
      continue()
    endif()
    if(NOT folder IN_LIST declared)
      message(FATAL_ERROR "${folder} holds tests that no hc_test in ${root}/CMakeLists.txt declares")
    endif()
  endforeach()
endfunction()
