/*
 * Builds the map view through BaseView's shared creation helper.
 */
#include "shell/map_view.h"

MapView* MapView::create() { return BaseView::createView<MapView>(); }
