# The game library: shell/, toolkit/, games/*, services/. These folders call each other both
# ways (the scene switcher builds the game views, the views stand on the shell's base views), so
# they form one library.
file(GLOB_RECURSE hc_game_srcs CONFIGURE_DEPENDS
     "${CMAKE_SOURCE_DIR}/shell/*.cpp" "${CMAKE_SOURCE_DIR}/toolkit/*.cpp"
     "${CMAKE_SOURCE_DIR}/games/*.cpp" "${CMAKE_SOURCE_DIR}/services/*.cpp")
if(hc_game_srcs)
  find_package(RapidJSON REQUIRED)
  add_library(hc_game STATIC ${hc_game_srcs})
  target_include_directories(hc_game PUBLIC "${CMAKE_SOURCE_DIR}" PRIVATE ${RAPIDJSON_INCLUDE_DIRS})
  target_link_libraries(hc_game PUBLIC engine)
endif()
