// FNV-1a 64 and 32: the published test values, and hashing in pieces.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/hash.h"

namespace {

// The lengths passed leave out the terminating zero, so only the visible characters are hashed.
TEST(Fnv1a64, PublishedValuesAndPieces) {
    struct Case {
        const char* text;
        uint64_t hash;
    } cases[] = {
        {"", 0xcbf29ce484222325ull}, {"a", 0xaf63dc4c8601ec8cull}, {"foobar", 0x85944171f73967e8ull}};
    for (const Case& k : cases) EXPECT_EQ(eng::fnv1a64(k.text, std::string(k.text).size()), k.hash) << k.text;
    // The third argument carries on from an earlier hash, so "foo" then "bar" must give the
    // table's value for "foobar".
    EXPECT_EQ(eng::fnv1a64("bar", 3, eng::fnv1a64("foo", 3)), 0x85944171f73967e8ull);
    EXPECT_EQ(eng::fnv1a32("", 0), 0x811c9dc5u);
    EXPECT_EQ(eng::fnv1a32("a", 1), 0xe40c292cu);
    EXPECT_EQ(eng::fnv1a32("foobar", 6), 0xbf9cf968u);
}

}  // namespace
