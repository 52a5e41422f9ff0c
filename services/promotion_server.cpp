/*
 * Holds the process-wide base address that promotionUrl() puts before each path. A new base
 * replaces the old one only after its scheme, host and port have passed the checks.
 */
#include "services/promotion_server.h"

#include <cctype>

#include "engine/base/log.h"

namespace {

std::string& base() {
    static std::string value = kPromotionServerDefault;
    return value;
}

// "host" or "host:port" with the characters the header allows.
bool validAuthority(const std::string& s) {
    const size_t colon = s.find(':');
    // Without a colon the count is npos, so the whole string is the host.
    const std::string host = s.substr(0, colon);
    if (host.empty()) return false;
    for (char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    if (colon == std::string::npos) return true;
    const std::string port = s.substr(colon + 1);
    // Five digits at most keep std::stol from overflowing; 65536 to 99999 are left to the range
    // test below.
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    const long n = std::stol(port);
    return n >= 1 && n <= 65535;
}

}  // namespace

const std::string& promotionServer() { return base(); }

bool setPromotionServer(const std::string& value) {
    std::string v = value;
    if (!v.empty() && v.back() == '/') v.pop_back();
    size_t start = 0;
    if (v.compare(0, 8, "https://") == 0)
        start = 8;
    else if (v.compare(0, 7, "http://") == 0)
        start = 7;
    if (start == 0 || !validAuthority(v.substr(start))) {
        eng::logWrite(eng::LogLevel::Warn, "promotion", "promotion server refused: %s", value.c_str());
        return false;
    }
    base() = v;
    return true;
}

std::string promotionUrl(const std::string& pathAndQuery) { return base() + pathAndQuery; }
