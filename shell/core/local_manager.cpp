/*
 * Runs named pairs of read and write functions against the key-value store. Owners register a
 * pair; readLocal runs the readers one after another, and writeLocal finds a single writer by
 * name.
 */
#include "shell/core/local_manager.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/platform/kv_store.h"

LocalManager* LocalManager::getInstance() {
    static LocalManager* instance = new LocalManager();
    return instance;
}

void LocalManager::registerGroup(const std::string& name, Access read, Access write) {
    // Replacing in place keeps names unique, which lets writeLocal stop at the first match.
    for (Group& g : groups_) {
        if (g.name == name) {
            g.read = std::move(read);
            g.write = std::move(write);
            return;
        }
    }
    groups_.push_back({name, std::move(read), std::move(write)});
}

void LocalManager::readLocal() {
    eng::KeyValueStore& store = eng::KeyValueStore::get();
    // A reader may register a group (an owner created while reading): walk by index.
    for (size_t i = 0; i < groups_.size(); ++i) {
        // Copied because a registration made inside the reader can move the vector's elements, and
        // with them the function that is running.
        Access read = groups_[i].read;
        if (read) read(store);
    }
}

void LocalManager::writeLocal(const std::string& name) {
    for (const Group& g : groups_) {
        if (g.name == name) {
            if (g.write) g.write(eng::KeyValueStore::get());
            return;
        }
    }
    eng::log("LocalManager: no saved group \"%s\", nothing written", name.c_str());
}

std::string LocalManager::key(const char* group, int id, const char* field) {
    return std::string(group) + std::to_string(id) + field;
}
