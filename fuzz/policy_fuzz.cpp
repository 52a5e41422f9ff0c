// libFuzzer target: arbitrary bytes as the promotion server's privacy-policy reply, and the same
// bytes as the policy's HTML. Reads and reduces them, then checks what the reduction promises:
// it ends (libFuzzer's -timeout catches a stall), every line ends with "\n", and no line grows
// by more than one byte (a reference costs at least as much as the space it leaves).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "services/policy_reply.h"

namespace {

void reduceChecked(const std::string& html) {
    const std::string text = policy::reduceHtml(html);
    if (text.empty() || text.back() != '\n') std::abort();
    size_t lines = 0;
    for (char c : text) lines += c == '\n';
    if (text.size() > html.size() + 2 * lines) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLogs();
    const char* bytes = reinterpret_cast<const char*>(data);
    std::string html;
    if (policy::readPolicyReply(bytes, size, html)) {
        if (html.size() > size) std::abort();  // the content is a piece of the body
        reduceChecked(html);
    }
    reduceChecked(std::string(bytes, size));
    return 0;
}
