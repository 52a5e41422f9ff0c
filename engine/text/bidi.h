// Bidirectional text, reduced to what one paragraph of game text needs (after the Unicode
// bidirectional algorithm, without explicit embeddings, overrides, isolates or bracket pairs):
//   - the paragraph is right to left when its first strong letter is R, otherwise left to right;
//   - a mark takes the type of the character before it; a European digit after an R letter
//     (with only digits and neutrals between) is read as an Arabic-Indic digit;
//   - a run of neutrals takes the direction of the letters (digits counting as R) on both sides
//     when they agree, otherwise the paragraph's; the paragraph's direction stands beyond its
//     ends;
//   - levels: in a left-to-right paragraph (level 0) R is 1, Arabic-Indic digits 2, the rest 0;
//     in a right-to-left paragraph (level 1) L and digits are 2, the rest 1;
//   - a line shows its runs reordered by reversing, from the highest level down to the lowest odd
//     level, every sequence of runs at that level or higher.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/text/char_class.h"

namespace eng {

// 0 (left to right) or 1 (right to left).
int paragraphLevel(const std::vector<BidiType>& types);
// One level per character.
std::vector<uint8_t> resolveLevels(const std::vector<BidiType>& types, int paragraphLevel);
// Indices of runs in visual order (left to right) for runs given in logical order with their levels.
std::vector<size_t> visualOrder(const std::vector<uint8_t>& runLevels);

}  // namespace eng
