// KeyValueStore: the app's settings, bool / int / float / string values by key, kept in one
// file in the host's data folder.
//
// Reading: get*(key, default) answers the stored value when the key holds a value of that type,
// otherwise the default (a key set with setInt reads as the default through getBool, getFloat
// and getString). Writing: set*(key, value) replaces the key's value and type.
//
// Persistence: setDataDir(dir) loads "<dir>/settings.kv", replacing what the store held. Every
// set then writes the whole store to "<dir>/settings.kv.tmp", flushes and fsyncs it, renames it
// over "settings.kv" and fsyncs the folder, so a crash leaves either the old or the new store,
// never a mix. A leftover "settings.kv.tmp" (from a crash) is never read and is overwritten by
// the next write. A missing file reads as empty (log line); a corrupt, truncated or unreadable
// one is logged and read as empty. A failed write is logged; the value stays in memory. Before
// setDataDir the store lives in memory only.
//
// File format (UTF-8 text, '\n' line ends):
//   hc-settings 1
//   <type> <key> <value>          one line per key, keys in byte order; type b, i, f or s
//   end <count> <checksum>
// b values are 0 or 1; i decimal int; f "%.9g" (reads back to the same float, nan/inf allowed);
// s the string. Keys and string values are escaped: '\\' -> "\\\\", space "\\s", LF "\\n",
// CR "\\r", tab "\\t", any other byte below 0x20 or 0x7f "\\xHH"; other bytes (UTF-8 included)
// are written as they are. <count> is the number of key lines; <checksum> is the FNV-1a 64-bit
// hash, 16 lowercase hex digits, of every byte before the "end" line. Any deviation (bad header,
// unknown type, bad escape or number, duplicate key, count or checksum mismatch, text after the
// end line) makes the whole file corrupt.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/scene/engine.h"

namespace eng {

class KeyValueStore : public Service {
public:
    static KeyValueStore& get();

    static constexpr const char* kFileName = "settings.kv";
    static constexpr const char* kTempFileName = "settings.kv.tmp";

    bool getBool(const std::string& key, bool def = false) const;
    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.f) const;
    std::string getString(const std::string& key, const std::string& def = "") const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    // Loads the store of `dir` (see above) and writes there from now on. A trailing '/' is
    // optional. "" returns to the in-memory store (contents kept, nothing written).
    void setDataDir(const std::string& dir);
    const std::string& dataDir() const { return dir_; }
    // Full path of the store file, "" before setDataDir.
    std::string filePath() const;

    size_t size() const { return entries_.size(); }
    // Number of whole-store writes that reached the disk since this store was created.
    unsigned writeCount() const { return writes_; }

    using Entry = std::variant<bool, int, float, std::string>;
    using Entries = std::map<std::string, Entry>;

    // The file format above, in and out. parse answers false (and leaves `out` empty) for any
    // deviation, with the reason in `error`.
    static std::string serialize(const Entries& entries);
    static bool parse(const std::string& text, Entries& out, std::string& error);

private:
    void set(const std::string& key, Entry value);
    void save();

    Entries entries_;
    std::string dir_;
    unsigned writes_ = 0;
};

}  // namespace eng
