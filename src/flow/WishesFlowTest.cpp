#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collections/cars/model/CollectionDispatcher.h"
#include "collections/wishes/model/WishesRules.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/welfare/WelfareDynamic.h"
#include "engine/GameObject.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/UpdateDispatcher.h"

namespace ProjectUtils {
namespace {

// A wish as the player meets it in the window: the job that brings it lights the partners' tab
// and the partner's cell, the month's happiness change doubles, and the partner puts it all out.
class WishesFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view MaritalBadge =
        "Canvas/MainView/Bottom/BottomNavigation/Marital/Marker/Badge";

    void Take(std::string_view name) {
        Resolve<GameCore::IItemsNameProcessor>()->Activate(name);
        Resolve<UpdateDispatcher>()->Post();
        Game->Tick(Testing::PlayerDriver::SettleFrames);
    }
    bool Shows(std::string_view path) {
        engine::GameObject* object = Game->Find(std::string(path));
        return object != nullptr && object->IsActiveInHierarchy();
    }
    bool CellMarked(Testing::PlayerDriver& player, std::string_view item) {
        engine::GameObject* cell = player.ShowCell(item);
        engine::GameObject* badge = cell != nullptr ? cell->Find("Marker/Badge") : nullptr;
        return badge != nullptr && badge->IsActiveInHierarchy();
    }
    double HappinessPerMonth() { return Resolve<GameCore::WelfareDynamic>()->GetHappinessPerMonthValue(); }
    double HappinessMultiplier() {
        return Resolve<GameCore::WelfareDynamic>()
            ->GetComponent(GameCore::WelfareType::Happiness)
            .GetMultiplier();
    }
};

TEST_F(WishesFlowTest, TheDogWishLightsThePartnersTabAndCellAndDoublesHappinessUntilAPartnerComes) {
    // The first wish's lesson has been met; this is the wish itself.
    Testing::PassFirstIntros(Game->Game->GetContexts().Project());
    Testing::PlayerDriver player(*Game);
    const double normal = HappinessPerMonth();
    ASSERT_NE(normal, 0.0);
    ASSERT_NE(Game->Find(std::string(MaritalBadge)), nullptr);
    EXPECT_FALSE(Shows(MaritalBadge));

    Take("Job1.6");
    EXPECT_TRUE(Shows(MaritalBadge));
    EXPECT_DOUBLE_EQ(HappinessPerMonth(), 2 * normal);
    EXPECT_DOUBLE_EQ(HappinessMultiplier(), 2.0);
    ASSERT_TRUE(player.OpenLayer("Marital"));
    EXPECT_TRUE(CellMarked(player, "Marital1"));
    EXPECT_FALSE(CellMarked(player, "Marital2"));

    Take("Marital1");
    EXPECT_FALSE(CellMarked(player, "Marital1"));
    // Collected cars reach the wishes first, before the collection's own listeners.
    const auto& handlers = Resolve<GameCollection::CollectionDispatcher>()->Handlers();
    ASSERT_FALSE(handlers.empty());
    EXPECT_NE(dynamic_cast<const WishesSystem::CollectionCarWishReporter*>(handlers.front().get()), nullptr);
    EXPECT_FALSE(Shows(MaritalBadge));
    EXPECT_DOUBLE_EQ(HappinessMultiplier(), 1.0);
}

}  // namespace
}  // namespace ProjectUtils
