// registerCoreSettings(): creates the core's owners of saved settings in the order LocalManager
// reads them (language, map, collection, trophies, daily, sound), so that each has registered
// its group before readLocal. The application object calls it at every launch, before
// GameMain::onRun; later calls find the owners there and change nothing.
#pragma once

void registerCoreSettings();
