// KeyValueStore: the app's settings, bool / int / float / string values by key, kept in one
// file in the host's data folder.
//
// Reading: get*(key, default) answers the stored value when the key holds a value of that type,
// otherwise the default (a key set with setInt reads as the default through getBool, getFloat
// and getString). Writing: set*(key, value) replaces the key's value and type. There is no
// removal: a key once stored stays.
//
// When a set reaches the disk (each write is the whole store; see "Writing the file"):
//   - a set made while no frame runs (at launch, between frames) is written before it returns;
//   - the sets made during a frame are written together at the end of that frame (step 6, the
//     render step: Service::frameRender); a set made in that frame after the store's own render
//     hook has run is written before it returns;
//   - before every outgoing Java call (JavaBridge), so that the Java side never acts on a value
//     (consent given, the app quitting) that the disk does not hold yet;
//   - flush() writes the sets not yet written now; destroying the store (Engine::reset, the app's
//     end) flushes too.
// So a set is on the disk once the frame that made it has ended: a crash after that frame loses
// nothing, and a crash inside it loses at most that frame's sets not yet shown to the Java side.
// A failed write is logged; the values stay in memory and the next set writes them again.
//
// Writing the file: the whole store goes to "<dir>/settings.kv.tmp", which is flushed and
// fsynced; the current "settings.kv" is renamed to "settings.kv.bak" (the previous generation),
// the temporary file is renamed to "settings.kv" and the folder is fsynced. A crash leaves either
// the old or the new store complete, never a mix. A leftover "settings.kv.tmp" is never read and
// is overwritten by the next write.
//
// Reading the file: setDataDir(dir) loads the store of `dir`, replacing what the store held.
//   - An intact "settings.kv" (either version below; CRLF line ends are read as LF) is read as
//     it is.
//   - A damaged one (a changed byte, a cut, lost lines) costs only the lines the damage touches:
//     every line that still reads (and, in version 2, matches its own check) is kept, and every
//     key missing then is taken from the previous generation "settings.kv.bak" when that holds
//     it (salvaged the same way). One error line is logged with what was kept and lost.
//   - A missing "settings.kv" (e.g. a crash between the two renames) reads the previous
//     generation; when neither exists the store starts empty (info line). An unreadable file is
//     logged and treated as damaged beyond repair.
// Nothing is written back by a load: the next set writes a clean file. Before setDataDir the
// store lives in memory only.
//
// File format (UTF-8 text, '\n' line ends). Version 2, written:
//   hc-settings 2
//   <type> <key> <value> <check>   one line per key, keys in byte order; type b, i, f or s
//   end <count> <checksum>
// Version 1 (read only; stored files in the field use it) is the same without the " <check>"
// field on key lines and with the header "hc-settings 1".
// b values are 0 or 1; i decimal int; f "%.9g" (reads back to the same float, nan/inf allowed);
// s the string. Keys and string values are escaped: '\\' -> "\\\\", space "\\s", LF "\\n",
// CR "\\r", tab "\\t", any other byte below 0x20 or 0x7f "\\xHH"; other bytes (UTF-8 included)
// are written as they are. <check> is lineCheck() of the line's text before " <check>", 8
// lowercase hex digits. <count> is the number of key lines; <checksum> is fileChecksum() of
// every byte before the "end" line, 16 lowercase hex digits. An intact file deviates in nothing:
// header, types, escapes, numbers, checks, unique keys, count, checksum, nothing after the end
// line. In version 1 a key line has no check of its own, so salvage keeps every whole line that
// reads; a changed byte inside a value may then go unnoticed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/engine.h"

namespace eng {

class KeyValueStore : public Service {
public:
    static KeyValueStore& get();
    ~KeyValueStore() override;

    static constexpr const char* kFileName = "settings.kv";
    static constexpr const char* kTempFileName = "settings.kv.tmp";
    static constexpr const char* kBackupFileName = "settings.kv.bak";

    bool getBool(const std::string& key, bool def = false) const;
    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.f) const;
    std::string getString(const std::string& key, const std::string& def = "") const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    // Writes the sets not yet written, now (nothing when there are none, or before setDataDir).
    // Answers false when a write was due and failed.
    bool flush();
    // True while a set made in this frame waits for the end-of-frame write.
    bool hasUnwrittenSets() const { return dirty_; }

    // Loads the store of `dir` (see above) and writes there from now on. A trailing '/' is
    // optional. "" returns to the in-memory store (unwritten sets are written first; contents
    // kept, nothing written afterwards).
    void setDataDir(const std::string& dir);
    const std::string& dataDir() const { return dir_; }
    // Full path of the store file, "" before setDataDir.
    std::string filePath() const;

    size_t size() const { return entries_.size(); }
    // Number of whole-store writes that reached the disk since this store was created.
    unsigned writeCount() const { return writes_; }

    void frameRender() override;

    using Entry = std::variant<bool, int, float, std::string>;
    using Entries = std::map<std::string, Entry>;

    // ---- the file format above (kv_store_format.cpp)
    // The text of `entries` in the current version.
    static std::string serialize(const Entries& entries);
    // Reads an intact file of either version. False (and `out` empty) for any deviation, with
    // the reason in `error`.
    static bool parse(const std::string& text, Entries& out, std::string& error);
    // What a damaged file still holds.
    struct Salvage {
        Entries entries;     // every key line that still reads (keys found on two lines dropped)
        size_t lost = 0;     // key lines that did not read, or were cut short
        bool intact = false; // the file read as parse() reads it; `lost` is then 0
        std::string error;   // why it is not intact
    };
    static Salvage salvage(const std::string& text);
    // FNV-1a, 64-bit, of the bytes: the end line's checksum.
    static uint64_t fileChecksum(std::string_view bytes);
    // FNV-1a, 32-bit, of a key line's text: its <check>.
    static uint32_t lineCheck(std::string_view line);

private:
    void set(const std::string& key, Entry value);
    bool save();

    Entries entries_;
    std::string dir_;
    unsigned writes_ = 0;
    bool dirty_ = false;
    uint64_t renderedFrame_ = 0;  // frame whose render hook has run (0: none)
};

}  // namespace eng
