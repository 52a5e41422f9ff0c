// A monkey's trace: the steps it played, one line each, so that `monkey --replay` plays them
// again exactly (the game is deterministic: simulated clock, scripted Java side, seeded random).
//
// A line is a verb and its arguments separated by single spaces, optionally followed by
// " # " and a note for the reader (which node was aimed at, why a restart came); a line that is
// empty or starts with '#' is a comment. Arguments never hold spaces: text goes as "x:" and its
// bytes in lowercase hex ("x:" alone is the empty text). Numbers are written as the steps use
// them (points with two decimals), so that a replay touches exactly where the run touched.
// The verbs and their meaning are listed in monkey.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace monkey {

struct Step {
    std::string verb;
    std::vector<std::string> args;
    std::string note;  // for the reader only; never replayed

    // Argument i, or "" when there are fewer.
    const std::string& arg(size_t i) const;
};

std::string formatStep(const Step& step);
// The step on one line; nullopt for an empty or comment line.
std::optional<Step> parseStep(const std::string& line);

// Text as an argument ("x:" + hex) and back; fromTextArg answers nullopt for anything else
// (no "x:", odd length, a character that is not a hex digit).
std::string textArg(const std::string& bytes);
std::optional<std::string> fromTextArg(const std::string& arg);

// A point coordinate as written in a trace: two decimals.
std::string coordArg(float v);

}  // namespace monkey
