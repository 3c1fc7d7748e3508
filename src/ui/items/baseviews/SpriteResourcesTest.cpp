/*
 * Checks that SpriteResources built from different resources do not mix their tables, although
 * FromResources remembers the last table it read, and that a table that is absent or cannot be
 * read lets paths through.
 */
#include "ui/items/baseviews/SpriteResources.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/resources/testing/MemoryTextSource.h"

namespace BaseItemsView {
namespace {

std::shared_ptr<const engine::Resources> ResourcesWith(const char* sprites) {
    auto texts = std::make_shared<engine::testing::MemoryTextSource>();
    texts->Set("Art/Sprites", sprites);
    return std::make_shared<engine::Resources>(texts);
}

// Installers share one read of a table; other resources still answer from their own.
TEST(SpriteResourcesTest, EachResourcesAnswersFromItsOwnTable) {
    const auto first = ResourcesWith("Name,Glyph\nImages/Food,F\n");
    const auto second = ResourcesWith("Name,Glyph\nImages/Car,C\n");
    const auto a = SpriteResources::FromResources(first);
    const auto b = SpriteResources::FromResources(second);
    // The call for the second resources replaced the remembered entry, so this one must notice the
    // mismatch and read the first table again. Reusing the entry would make "Images/Car" answer
    // here.
    const auto again = SpriteResources::FromResources(first);
    EXPECT_EQ(a->Load("Images/Food"), "Images/Food");
    EXPECT_EQ(a->Load("Images/Car"), std::nullopt);
    EXPECT_EQ(b->Load("Images/Car"), "Images/Car");
    EXPECT_EQ(b->Load("Images/Food"), std::nullopt);
    EXPECT_EQ(again->Load("Images/Food"), "Images/Food");
    EXPECT_EQ(again->Load("Images/Car"), std::nullopt);
    // Without resources or without a table every path counts.
    EXPECT_EQ(SpriteResources::FromResources(nullptr)->Load("Images/Any"), "Images/Any");
    // A failed load leaves the table pointer null, which Load treats as no table at all.
    EXPECT_EQ(SpriteResources::FromResources(ResourcesWith("broken"))->Load("Images/Any"), "Images/Any");
}

}  // namespace
}  // namespace BaseItemsView
