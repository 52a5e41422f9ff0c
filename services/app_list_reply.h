// The promotion server's app-list reply, read with every member's JSON type checked.
//
// Expected body: one JSON object whose member "data" is an object whose member "apps" is an
// array of objects, each with "app_id" (an integer that fits an int) and "app_name",
// "app_link", "app_image", "ac_image1", "ac_image2" (strings). Members are found by exact name;
// other members are ignored.
//
// readAppListReply parses exactly `length` bytes (no terminator needed; NUL bytes inside
// strings are kept) with an iterative parser, so deep nesting cannot exhaust the stack. The
// outcome:
//   NotJson  the body is not one JSON value (also: empty, or trailing bytes);
//   NoApps   JSON, but not an object with an object "data" holding an array "apps", or that
//            array is empty;
//   Apps     "apps" is a non-empty array: `apps` holds, in order, every element that is an
//            object with all six members of the right types; `skipped` counts the others.
// Every outcome leaves `image` null in the records.
#pragma once

#include <cstddef>
#include <vector>

#include "services/app_type.h"

struct AppListReply {
    enum class Outcome { NotJson, NoApps, Apps };
    Outcome outcome = Outcome::NotJson;
    std::vector<APP_TYPE> apps;
    int skipped = 0;
};

AppListReply readAppListReply(const char* bytes, size_t length);
