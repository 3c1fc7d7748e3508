/*
 * Checks ShortTypeName on namespaced, global, template and built-in types; the static_assert cases
 * also require it to work in constant expressions.
 */
#include "di/TypeId.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace ditest {

struct Plain {};
namespace inner {
struct Nested {};
template <class T>
struct Wrapper {};
}  // namespace inner

}  // namespace ditest

struct Global {};

namespace {

TEST(ShortTypeNameTest, DropsTheNamespacesButNotThoseOfTemplateArguments) {
    static_assert(di::ShortTypeName<ditest::Plain>() == "Plain");
    static_assert(di::ShortTypeName<ditest::inner::Nested>() == "Nested");
    static_assert(di::ShortTypeName<Global>() == "Global");
    // Cutting at the last :: would leave "Plain>", so the argument's own qualifier has to be
    // passed over.
    EXPECT_EQ(di::ShortTypeName<ditest::inner::Wrapper<ditest::Plain>>(), "Wrapper<ditest::Plain>");
    EXPECT_EQ(di::ShortTypeName<int>(), "int");
}

}  // namespace
