#include "shell/core/local_manager.h"

#include <string>

#include "engine/platform/kv_store.h"
#include "shell/core/collection_manager.h"
#include "shell/core/daily_manager.h"
#include "shell/core/language_manager.h"
#include "shell/core/map_manager.h"
#include "shell/core/sound_manager.h"
#include "shell/core/trophy_manager.h"

namespace {
LocalManager* g_local = nullptr;

std::string key(const char* group, int id, const char* field) {
    return std::string(group) + std::to_string(id) + field;
}
}  // namespace

LocalManager* LocalManager::getInstance() {
    if (!g_local) g_local = new LocalManager();
    return g_local;
}

void LocalManager::readLocal() {
    eng::KeyValueStore& store = eng::KeyValueStore::get();

    LanguageManager::getInstance()->setCurrentLanguage(
        static_cast<LANGUAGE_TYPE>(store.getInt("language", LANGUAGE_SYSTEM)));

    for (MAP_TYPE& m : MapManager::getInstance()->getMapList()) m.open = true;

    for (COLLECT_TYPE& c : CollectionManager::getInstance()->getCollectList())
        c.open = store.getBool(key("collection", c.id, "_open"), false);

    for (TROPHY_TYPE& t : TrophyManager::getInstance()->getTrophyList()) {
        t.x = store.getInt(key("trophy", t.id, "_x"), 0);
        t.y = store.getInt(key("trophy", t.id, "_y"), 0);
        t.open = store.getBool(key("trophy", t.id, "_open"), false);
    }

    DailyManager* daily = DailyManager::getInstance();
    if (!daily->getDailyList().empty()) {
        daily->setDailyTime(store.getInt("dailyTime", 0));
        for (DAILY_TYPE& d : daily->getDailyList()) d.open = store.getBool(key("daily", d.day, "_open"), false);
    }

    SoundManager::getInstance()->setSoundFlag(store.getBool("sound_flag", true));
}

void LocalManager::writeLocal_Language() {
    eng::KeyValueStore::get().setInt("language", LanguageManager::getInstance()->getCurrentLanguage());
}

void LocalManager::writeLocal_Sound() {
    eng::KeyValueStore::get().setBool("sound_flag", SoundManager::getInstance()->getSoundFlag());
}

void LocalManager::writeLocal_Map() {
    eng::KeyValueStore& store = eng::KeyValueStore::get();
    for (const MAP_TYPE& m : MapManager::getInstance()->getMapList()) store.setBool(key("map", m.id, "_open"), m.open);
}

void LocalManager::writeLocal_Collect() {
    eng::KeyValueStore& store = eng::KeyValueStore::get();
    for (const COLLECT_TYPE& c : CollectionManager::getInstance()->getCollectList())
        store.setBool(key("collection", c.id, "_open"), c.open);
}

void LocalManager::writeLocal_Trophy() {
    eng::KeyValueStore& store = eng::KeyValueStore::get();
    for (const TROPHY_TYPE& t : TrophyManager::getInstance()->getTrophyList()) {
        store.setInt(key("trophy", t.id, "_x"), t.x);
        store.setInt(key("trophy", t.id, "_y"), t.y);
        store.setBool(key("trophy", t.id, "_open"), t.open);
    }
}

void LocalManager::writeLocal_Daily() {
    eng::KeyValueStore& store = eng::KeyValueStore::get();
    DailyManager* daily = DailyManager::getInstance();
    store.setInt("dailyTime", daily->getDailyTime());
    for (const DAILY_TYPE& d : daily->getDailyList()) store.setBool(key("daily", d.day, "_open"), d.open);
}
