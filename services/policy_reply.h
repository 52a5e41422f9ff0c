// The promotion server's privacy-policy reply and its reduction from HTML to plain lines.
//
// Reply body: one JSON object whose member "data" is an object whose member "p_content" is a
// string, the policy as HTML. readPolicyReply parses exactly `length` bytes (iterative parser:
// deep nesting cannot exhaust the stack; NUL bytes inside the string are kept) and answers
// false, leaving `html` untouched, for anything else (not JSON, trailing bytes, a member
// missing or of another type).
//
// Reduction (all pure; every input ends in time linear in its length):
//   splitAt(text, sep)  the pieces between the finds of `sep` (byte for byte, left to right,
//                       possibly empty), then the rest after the last find when it is not
//                       empty; an empty text gives one empty piece. "a</p></p>b" -> "a", "", "b";
//                       "a</p>" -> "a".
//   stripLine(line)     two passes on one line:
//                       markup: while the line holds a '<' and a '>', with p the first '<' and
//                       q the first '>': q after p removes p..q; q before p removes from p to
//                       the end (nested brackets are not balanced: "<a<b>>c" -> ">c");
//                       references: while the line holds a '&' and a ';', with p the first '&'
//                       and q the first ';': q after p removes p..q; q two or more places before
//                       p removes from p to the end; q directly before p removes nothing; in
//                       each case one space is then put at p. So "&amp;" and every other
//                       reference become one space; a lone '<' or '&' stays.
//   reduceHtml(html)    splits at "</p>", each piece at "<br/>" (only these exact forms: "<br>"
//                       falls to the markup pass), strips each line and ends each with "\n",
//                       the last and the empty ones included: "<p>A<br/><br/>B</p>" -> "A\n\nB\n".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace policy {

bool readPolicyReply(const char* bytes, size_t length, std::string& html);

std::vector<std::string> splitAt(const std::string& text, const std::string& separator);
std::string stripLine(const std::string& line);
std::string reduceHtml(const std::string& html);

}  // namespace policy
