/*
 * Calls each getInstance() only for what its first call does; the returned pointers are dropped,
 * and the order of the calls is what counts.
 */
#include "shell/core/core_settings.h"

#include "shell/core/collection_manager.h"
#include "shell/core/daily_manager.h"
#include "shell/core/language_manager.h"
#include "shell/core/map_manager.h"
#include "shell/core/sound_manager.h"
#include "shell/core/trophy_manager.h"

void registerCoreSettings() {
    LanguageManager::getInstance();
    MapManager::getInstance();
    CollectionManager::getInstance();
    TrophyManager::getInstance();
    DailyManager::getInstance();
    SoundManager::getInstance();
}
