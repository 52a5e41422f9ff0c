/*
 * Creates the run's shared state on first use and offers a text splitter that uses none of it.
 */
#include "shell/core/data_manager.h"

#include "shell/core/game_reset.h"

namespace {
DataManager* g_data = nullptr;

// DataManager's constructor is protected; the instance is made through this subclass.
struct DataManagerInstance : DataManager {};
}  // namespace

DataManager* DataManager::getInstance() {
    if (!g_data) {
        g_data = new DataManagerInstance();
        registerGameReset([] { *static_cast<DataManagerInstance*>(g_data) = DataManagerInstance(); });
    }
    return g_data;
}

std::vector<std::string> DataManager::getStringVector(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> pieces;
    // An empty delimiter would match at pos without moving it, and the loop below would never end.
    if (delimiter.empty()) {
        if (!text.empty()) pieces.push_back(text);
        return pieces;
    }
    size_t pos = 0;
    for (;;) {
        const size_t at = text.find(delimiter, pos);
        if (at == std::string::npos) break;
        pieces.push_back(text.substr(pos, at - pos));
        // Skips the whole delimiter: "a,,b" split at "," gives "a", "" and "b".
        pos = at + delimiter.size();
    }
    // For "a,b," pos equals the size here, so no empty last piece is added.
    if (pos < text.size()) pieces.push_back(text.substr(pos));
    return pieces;
}
