// LanguageManager: the current language and the texts of its language file.
//
// Language files: "language/language_<stem>.xml", XML property lists whose root is an array of
// dictionaries with the text keys "id" and "info" (other keys ignored). getInfo(id) answers the
// "info" of the first entry whose "id" equals id exactly, "" when none matches (also for a
// missing or unreadable file, which leaves the table empty). Entries that are not dictionaries
// or lack "id" never match; a matching entry without "info" answers "".
//
// setCurrentLanguage(l): for l in 1..13 the language becomes current, its file is loaded and
// "language" is saved (LocalManager::writeLocal_Language). For 0 (follow the device) the Java
// side is asked (SDKManager::getLanguage), which sets the device's language in turn. A language
// outside 0..13 has no file: it is kept current (texts empty) and saved as it is.
// The device's answer is used only when it is 1..13; any other answer (0, not a number, out of
// range) makes language 1 current and loads its file without saving anything, so the next start
// asks the device again. When the Java side has no "getLanguage" method the language keeps its
// value and nothing is saved.
//
// Saved settings (LocalManager group "language", registered by getInstance()): "language" int,
// default 0: the current language; read at start-up into setCurrentLanguage. A stored value
// outside 1..13 is read as 0 (logged), so the device's language is asked for as on a first
// start.
//
// Life: created by the first getInstance() with language 1 and no texts; never destroyed. A
// registered game reset (shell/core/game_reset.h) restores that state.
#pragma once

#include <string>

#include "engine/platform/value.h"

enum LANGUAGE_TYPE : int {
    LANGUAGE_SYSTEM = 0,
    LANGUAGE_ZHONGWEN = 1,
    LANGUAGE_YINGYU = 2,
    LANGUAGE_ALABOYU = 3,
    LANGUAGE_PUTAOYAYU = 4,
    LANGUAGE_XIBANYAYU = 5,
    LANGUAGE_YUENANYU = 6,
    LANGUAGE_YINNIYU = 7,
    LANGUAGE_EYU = 8,
    LANGUAGE_FAYU = 9,
    LANGUAGE_HANYU = 10,
    LANGUAGE_RIYU = 11,
    LANGUAGE_TAIYU = 12,
    LANGUAGE_DEYU = 13,
};

class LanguageManager {
public:
    static LanguageManager* getInstance();

    // The file stem of a language 1..13 ("zhongwen" ... "deyu"); "" for any other value.
    static std::string getLanguageStem(int language);
    // "language/language_" + stem + ".xml".
    static std::string getLanguageFile(int language);

    int getCurrentLanguage() const { return currentLanguage_; }
    void setCurrentLanguage(LANGUAGE_TYPE language);
    // Takes the device's answer (see above); called by SDKManager::getLanguage.
    void setDeviceLanguage(int language);
    // Loads the file of the current language, replacing the stored entries.
    void readLanguage();
    std::string getInfo(const std::string& id) const;

    // Number of entries loaded from the current file.
    size_t getEntryCount() const { return entries_.size(); }

private:
    int currentLanguage_ = LANGUAGE_ZHONGWEN;
    eng::ValueVector entries_;
};
