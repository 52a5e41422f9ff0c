// libFuzzer target: arbitrary bytes as the promotion server's app-list reply. Reads them, then
// checks what the reader promises: records only for a non-empty "apps" array, each counted
// once as kept or skipped, none carrying a picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "services/app_list_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLogs();
    const AppListReply reply = readAppListReply(reinterpret_cast<const char*>(data), size);
    if (reply.outcome != AppListReply::Outcome::Apps && (!reply.apps.empty() || reply.skipped != 0)) std::abort();
    if (reply.outcome == AppListReply::Outcome::Apps && reply.apps.empty() && reply.skipped == 0) std::abort();
    size_t total = 0;
    for (const APP_TYPE& app : reply.apps) {
        if (app.image) std::abort();
        total += app.app_name.size() + app.app_link.size() + app.app_image.size() + app.ac_image1.size() +
                 app.ac_image2.size();
    }
    if (total > size) std::abort();  // every text is a piece of the body
    return 0;
}
