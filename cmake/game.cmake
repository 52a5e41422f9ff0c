# The game, as one static library per layer. Each library links only the layers below it and
# exports only its own folders (cmake/modules.cmake), so an include that runs against the
# direction fails to build:
#
#   hc_app       shell/app: scene switcher, title, map, logo, loading overlay, top buttons,
#                trophy room, the application object, the natives the Java side calls
#   hc_care, hc_cooking_hair, hc_dressup
#                games/<folder>: the mini-games; each fills the scene registry
#   hc_services  services/: consent, policy, promotion pages, rating, customer service
#   hc_toolkit   toolkit/: drag base, item lists, painter, effects, particles, hands, slide guides
#   hc_core      shell/core: view base, layers, managers, game state, saved settings, sound,
#                languages, the Java bridge's manager, scene registry, navigation, drag signal
#   engine       engine/
#
# Where a lower layer must reach a higher one it goes through what the lower layer owns and the
# higher one fills: the scene registry, the navigation interface, the panel registry and the
# drag signal (shell/core).
hc_module(hc_core shell/core DEPS engine)
hc_module(hc_toolkit toolkit DEPS hc_core)
hc_module(hc_services services DEPS hc_toolkit)
# The promotion client reads the server's JSON replies.
find_package(RapidJSON REQUIRED)
target_include_directories(hc_services PRIVATE ${RAPIDJSON_INCLUDE_DIRS})
hc_module(hc_care games/care DEPS hc_services)
hc_module(hc_cooking_hair games/cooking_hair DEPS hc_services)
hc_module(hc_dressup games/dressup DEPS hc_services)
hc_module(hc_app shell/app DEPS hc_care hc_cooking_hair hc_dressup)

# The whole game, for the tests and the tools.
add_library(hc_game INTERFACE)
target_link_libraries(hc_game INTERFACE hc_app)
