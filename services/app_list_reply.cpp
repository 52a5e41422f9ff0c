/*
 * Turns the body of a list reply into records in two stages: the envelope is checked step by step
 * and decides the outcome, then each element is read on its own, so one bad element costs only
 * itself.
 */
#include "services/app_list_reply.h"

#include <rapidjson/document.h>

namespace {

using Value = rapidjson::Value;

bool readString(const Value& object, const char* name, std::string& out) {
    auto it = object.FindMember(name);
    // The type is checked first because RapidJSON's GetString() requires a string value.
    if (it == object.MemberEnd() || !it->value.IsString()) return false;
    out.assign(it->value.GetString(), it->value.GetStringLength());
    return true;
}

bool readApp(const Value& element, APP_TYPE& app) {
    if (!element.IsObject()) return false;
    auto id = element.FindMember("app_id");
    // A fraction, a quoted number or a value beyond int, such as 3000000000, fails here.
    if (id == element.MemberEnd() || !id->value.IsInt()) return false;
    app.app_id = id->value.GetInt();
    // Stops at the first bad member and may leave the record half filled; the caller then drops
    // it.
    return readString(element, "app_name", app.app_name) && readString(element, "app_link", app.app_link) &&
           readString(element, "app_image", app.app_image) && readString(element, "ac_image1", app.ac_image1) &&
           readString(element, "ac_image2", app.ac_image2);
}

}  // namespace

AppListReply readAppListReply(const char* bytes, size_t length) {
    AppListReply reply;
    if (!bytes || length == 0) return reply;
    rapidjson::Document doc;
    // Without kParseStopWhenDoneFlag anything but blanks after the value is an error.
    doc.Parse<rapidjson::kParseIterativeFlag>(bytes, length);
    if (doc.HasParseError()) return reply;
    // Set ahead of the shape checks, so each early return below reports NoApps.
    reply.outcome = AppListReply::Outcome::NoApps;
    if (!doc.IsObject()) return reply;
    auto data = doc.FindMember("data");
    if (data == doc.MemberEnd() || !data->value.IsObject()) return reply;
    auto apps = data->value.FindMember("apps");
    if (apps == data->value.MemberEnd() || !apps->value.IsArray() || apps->value.Empty()) return reply;
    // Holds even if every element turns out bad: three bad ones give an empty `apps` and `skipped`
    // 3.
    reply.outcome = AppListReply::Outcome::Apps;
    for (const Value& element : apps->value.GetArray()) {
        APP_TYPE app;
        if (readApp(element, app))
            reply.apps.push_back(std::move(app));
        else
            ++reply.skipped;
    }
    return reply;
}
