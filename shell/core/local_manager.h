// LocalManager: the saved settings, on the engine's key-value store (KeyValueStore). It reads
// every setting once at start-up into the component that owns it, and writes each group back
// when its owner changes it. It never deletes a key and never flushes (the store writes through).
//
// Keys (id in decimal, no leading zeros):
//   "language"              int  (0)     LanguageManager's language; 0 follows the device
//   "map<id>_open"          bool (false) map level 1..10; written only: start-up opens every level
//   "collection<id>_open"   bool (false) collection card 1..12
//   "trophy<id>_x" / "_y"   int  (0)     trophy 1..9 position in the trophy room
//   "trophy<id>_open"       bool (false) trophy 1..9 won
//   "dailyTime"             int  (0)     day of the month of the last daily reward
//   "daily<id>_open"        bool (false) daily-reward day 1..7 claimed
//   "sound_flag"            bool (true)  sound on
// ("yinsi_agree", the privacy consent, lives in the same store but is not handled here.)
//
// readLocal, in this order: language (setCurrentLanguage with the stored value, which loads the
// texts and asks the Java side when it is 0), map (every entry open, whatever is stored),
// collection, trophies, daily, sound (SoundManager::setSoundFlag). A group whose owner's list is
// empty is skipped. A missing key yields its default.
//
// A stateless singleton: created by the first getInstance(), never destroyed.
#pragma once

class LocalManager {
public:
    static LocalManager* getInstance();

    void readLocal();

    // "language" := LanguageManager::getCurrentLanguage().
    void writeLocal_Language();
    // "sound_flag" := SoundManager::getSoundFlag().
    void writeLocal_Sound();
    // "map<id>_open" for every map entry, in list order.
    void writeLocal_Map();
    // "collection<id>_open" for every card, in list order.
    void writeLocal_Collect();
    // "trophy<id>_x", "trophy<id>_y", "trophy<id>_open" for every trophy, in list order.
    void writeLocal_Trophy();
    // "dailyTime", then "daily<id>_open" for every day, in list order.
    void writeLocal_Daily();
};
