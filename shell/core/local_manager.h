// LocalManager: the saved settings, on the engine's key-value store (KeyValueStore).
//
// The components that own saved fields register them here as a named group: a reader, run at
// readLocal, that loads the group's keys into its owner, and a writer that stores them back when
// the owner changes them. Each owner documents its own keys and defaults. LocalManager knows no
// owner: it only runs the registered groups. It never deletes a key and never flushes (the store
// writes through); a missing key yields its default.
//
// The core's owners register from their getInstance(); registerCoreSettings()
// (shell/core/core_settings.h) creates them in the read order before readLocal: language, map,
// collection, trophies, daily, sound. ("yinsi_agree", the privacy consent, lives in the same
// store but is not a group.)
//
// A singleton: created by the first getInstance(), never destroyed; its groups outlive a game
// reset.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class KeyValueStore;
}

class LocalManager {
public:
    using Access = std::function<void(eng::KeyValueStore&)>;

    static LocalManager* getInstance();

    // Registers the group `name`. A name registered again keeps its place in the read order and
    // takes the new functions.
    void registerGroup(const std::string& name, Access read, Access write);

    // Runs every group's reader, in registration order.
    void readLocal();
    // Runs the group's writer; an unknown group is logged and nothing is written.
    void writeLocal(const std::string& name);

    // The writers of the core's groups.
    void writeLocal_Language() { writeLocal("language"); }
    void writeLocal_Sound() { writeLocal("sound"); }
    void writeLocal_Map() { writeLocal("map"); }
    void writeLocal_Collect() { writeLocal("collection"); }
    void writeLocal_Trophy() { writeLocal("trophy"); }
    void writeLocal_Daily() { writeLocal("daily"); }

    // The key of an entry's field: group, id in decimal (no leading zeros) and field run
    // together ("trophy", 3, "_x" -> "trophy3_x").
    static std::string key(const char* group, int id, const char* field);

private:
    struct Group {
        std::string name;
        Access read;
        Access write;
    };
    std::vector<Group> groups_;
};
