// The promotion server's address: scheme and host (with an optional port), e.g.
// "https://promo.horsecare.example". Every request to it (the app lists, the policy text)
// is this base followed by an absolute path and query ("/port/api/appList?type=2&source_id=4").
//
// The default, kPromotionServerDefault, is the game's own setting (https). A host that runs its
// own server (the play-through and the tests, on loopback) sets another base before the Java
// side reports the installed apps. setPromotionServer accepts only "http://" or "https://"
// followed by a host made of letters, digits, '.', '-' and an optional ":port" (1..65535); a
// trailing '/' is dropped. Anything else is refused with a log line and the base is unchanged.
// The setting is process-wide and survives a game reset (the host chose it, not the game).
#pragma once

#include <string>

constexpr const char* kPromotionServerDefault = "https://promo.horsecare.example";

// The current base, without a trailing '/'.
const std::string& promotionServer();
// True when accepted (see above).
bool setPromotionServer(const std::string& base);
// The base followed by pathAndQuery (which starts with '/').
std::string promotionUrl(const std::string& pathAndQuery);
