/*
 * Turns the reduced types of a paragraph's characters into levels, and the levels of runs into a
 * left-to-right drawing order. The result of paragraphLevel is the base for resolveLevels, whose
 * levels, once grouped into runs, suit visualOrder. The functions keep no state, and empty input
 * gives level 0 or an empty vector.
 */
#include "engine/text/bidi.h"

#include <algorithm>

namespace eng {

int paragraphLevel(const std::vector<BidiType>& types) {
    for (BidiType t : types) {
        if (t == BidiType::L) return 0;
        if (t == BidiType::R) return 1;
    }
    return 0;
}

std::vector<uint8_t> resolveLevels(const std::vector<BidiType>& input, int base) {
    const size_t n = input.size();
    std::vector<BidiType> t(input);
    const BidiType edge = base ? BidiType::R : BidiType::L;
    // Marks take the type before them; digits after R read as Arabic-Indic.
    BidiType lastStrong = edge;
    // One forward pass is enough because t[i - 1] is already final: a mark after a digit that
    // became AN is AN too, and a mark after a neutral joins the neutral run below.
    for (size_t i = 0; i < n; ++i) {
        if (t[i] == BidiType::NSM) t[i] = i ? t[i - 1] : edge;
        if (t[i] == BidiType::EN && lastStrong == BidiType::R) t[i] = BidiType::AN;
        if (t[i] == BidiType::L || t[i] == BidiType::R) lastStrong = t[i];
    }
    // Neutrals: digits count as R on either side.
    auto side = [](BidiType x) { return x == BidiType::L ? BidiType::L : BidiType::R; };
    for (size_t i = 0; i < n;) {
        if (t[i] != BidiType::ON) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && t[j] == BidiType::ON) ++j;
        // With base 0, L ON EN has sides L and R, which disagree, so the neutral takes the edge
        // type L.
        const BidiType before = i ? side(t[i - 1]) : edge;
        const BidiType after = j < n ? side(t[j]) : edge;
        const BidiType resolved = before == after ? before : edge;
        std::fill(t.begin() + static_cast<ptrdiff_t>(i), t.begin() + static_cast<ptrdiff_t>(j), resolved);
        i = j;
    }
    std::vector<uint8_t> levels(n, static_cast<uint8_t>(base));
    for (size_t i = 0; i < n; ++i) {
        // EN stays at level 0 here, since digits following an R letter were already turned into AN
        // above.
        if (base == 0) {
            if (t[i] == BidiType::R) levels[i] = 1;
            else if (t[i] == BidiType::AN) levels[i] = 2;
        } else if (t[i] == BidiType::L || t[i] == BidiType::EN || t[i] == BidiType::AN) {
            levels[i] = 2;
        }
    }
    return levels;
}

std::vector<size_t> visualOrder(const std::vector<uint8_t>& levels) {
    std::vector<size_t> order(levels.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (levels.empty()) return order;
    const uint8_t highest = *std::max_element(levels.begin(), levels.end());
    uint8_t lowestOdd = 255;
    for (uint8_t l : levels)
        if ((l & 1) && l < lowestOdd) lowestOdd = l;
    // No odd level: the reversals at level 2 and at level 1 would cover the same runs and cancel.
    if (lowestOdd == 255) return order;
    // Levels {1, 2, 2} become 0, 2, 1 after level 2 and 1, 2, 0 after level 1, so the two level-2
    // runs read left to right again.
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < order.size();) {
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < order.size() && levels[order[j]] >= level) ++j;
            std::reverse(order.begin() + static_cast<ptrdiff_t>(i), order.begin() + static_cast<ptrdiff_t>(j));
            i = j;
        }
    }
    return order;
}

}  // namespace eng
