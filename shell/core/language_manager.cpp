/*
 * Holds the chosen language and looks texts up in the entries loaded for it. A stored or chosen
 * value comes in through setCurrentLanguage and the device's answer through setDeviceLanguage;
 * both reload the entries, which getInfo then searches in file order. The saved group is
 * registered by the first getInstance(), so a first call made after LocalManager::readLocal leaves
 * the stored value unread.
 */
#include "shell/core/language_manager.h"

#include "engine/base/log.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/plist.h"
#include "shell/core/game_reset.h"
#include "shell/core/local_manager.h"
#include "shell/core/sdk_manager.h"

namespace {
LanguageManager* g_language = nullptr;

// The order follows LANGUAGE_TYPE from 1 on, so language n sits at index n - 1: 13 gives
// kStems[12], "deyu".
const char* const kStems[] = {"zhongwen", "yingyu", "alaboyu", "putaoyayu", "xibanyayu", "yuenanyu", "yinniyu",
                              "eyu",      "fayu",   "hanyu",   "riyu",      "taiyu",     "deyu"};
}  // namespace

LanguageManager* LanguageManager::getInstance() {
    if (!g_language) {
        g_language = new LanguageManager();
        // Assigns over the same object, so pointers from getInstance() stay valid and the group's
        // functions, which go through g_language, need no new registration.
        registerGameReset([] { *g_language = LanguageManager(); });
        LocalManager::getInstance()->registerGroup(
            "language",
            [](eng::KeyValueStore& store) {
                // A stored value outside 1..13 (a damaged or foreign store) counts as none: the
                // device is asked, as on a first start.
                int stored = store.getInt("language", LANGUAGE_SYSTEM);
                if (stored != LANGUAGE_SYSTEM && (stored < LANGUAGE_ZHONGWEN || stored > LANGUAGE_DEYU)) {
                    eng::log("stored language %d is not one of 1..13: following the device", stored);
                    stored = LANGUAGE_SYSTEM;
                }
                // A stored 5 is loaded and written back as 5; a stored 14 has become 0 by now and
                // leads to the device query.
                g_language->setCurrentLanguage(static_cast<LANGUAGE_TYPE>(stored));
            },
            [](eng::KeyValueStore& store) { store.setInt("language", g_language->getCurrentLanguage()); });
    }
    return g_language;
}

std::string LanguageManager::getLanguageStem(int language) {
    if (language < LANGUAGE_ZHONGWEN || language > LANGUAGE_DEYU) return "";
    return kStems[language - 1];
}

std::string LanguageManager::getLanguageFile(int language) {
    return "language/language_" + getLanguageStem(language) + ".xml";
}

void LanguageManager::setCurrentLanguage(LANGUAGE_TYPE language) {
    if (language == LANGUAGE_SYSTEM) {
        // The current language and its texts stay as they are until an answer reaches
        // setDeviceLanguage.
        SDKManager::getInstance()->getLanguage();
        return;
    }
    // Must come before the two calls below: readLanguage builds the file name from it, and the
    // group's writer stores it.
    currentLanguage_ = language;
    readLanguage();
    LocalManager::getInstance()->writeLocal_Language();
}

void LanguageManager::setDeviceLanguage(int language) {
    // The range leaves out 0, so the call below cannot ask the device again and loop.
    if (language >= LANGUAGE_ZHONGWEN && language <= LANGUAGE_DEYU) {
        setCurrentLanguage(static_cast<LANGUAGE_TYPE>(language));
        return;
    }
    eng::log("device language %d is not one of 1..13: language 1 for this run", language);
    // Set directly because setCurrentLanguage would save it.
    currentLanguage_ = LANGUAGE_ZHONGWEN;
    readLanguage();
}

void LanguageManager::readLanguage() { entries_ = eng::readValueVector(getLanguageFile(currentLanguage_)); }

std::string LanguageManager::getInfo(const std::string& id) const {
    for (const eng::Value& entry : entries_) {
        if (entry.type() != eng::Value::Type::Map) continue;
        const eng::ValueMap& m = entry.asValueMap();
        auto idIt = m.find("id");
        if (idIt == m.end() || idIt->second.asString() != id) continue;
        auto infoIt = m.find("info");
        return infoIt == m.end() ? std::string() : infoIt->second.asString();
    }
    return "";
}
