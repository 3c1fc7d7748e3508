#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/Text.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/NoAdsReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "rewards/seams/IRewardsListView.h"
#include "shell/testing/ScreenWorld.h"
#include "store/items/SimpleStoreItem.h"
#include "store/view/StoreItemViews.h"
#include "store/view/testing/StoreWindowWorld.h"

namespace StoreView {
namespace {

using RewardSystem::RewardPtr;

// The main reward is ten coins in each item, so a view that looked at the main reward instead of
// the additional one would give the same answer for all cases. A null additional reward means the
// item has none.
std::shared_ptr<StoreItemsIntegration::SimpleStoreItem> IndicatorItemWith(std::string name,
                                                                          RewardPtr additional) {
    return std::make_shared<StoreItemsIntegration::SimpleStoreItem>(
        std::move(name), "$1", std::make_shared<RewardSystem::CoinsReward>(10U), std::move(additional));
}

// One object serves all the cases in turn, so a case also proves that the state left by the one
// before is overwritten: shown for the stars, then hidden again for no ads.
TEST(StoreItemIndicatorsTest, TheIndicatorShowsAnAdditionalRewardOfItsKindAloneOrInABundle) {
    GameView::Testing::ScreenWorld world;
    engine::GameObject* object = world.Engine->GetScenes().GetActiveScene().CreateObject("Indicator");
    auto* indicator = object->AddComponent<StoreItemRewardIndicatorBehaviour>();
    using Kind = StoreItemRewardIndicatorBehaviour::RewardType;
    const RewardPtr stars = std::make_shared<RewardSystem::StarsReward>(2);
    const RewardPtr noAds = std::make_shared<RewardSystem::NoAdsReward>();
    // Holds coins and no ads but no stars, so the same bundle must show the no-ads indicator and
    // keep the stars one hidden.
    const RewardPtr bundle = std::make_shared<RewardSystem::BundleReward>(
        std::vector<RewardPtr>{std::make_shared<RewardSystem::CoinsReward>(5U), noAds});
    struct Case {
        Kind Type;
        RewardPtr Additional;
        bool Shown;
    };
    const Case cases[] = {
        {Kind::Stars, stars, true},    {Kind::Stars, noAds, false}, {Kind::Stars, bundle, false},
        {Kind::NoAds, bundle, true},   {Kind::NoAds, noAds, true},  {Kind::NoAds, nullptr, false},
        {Kind::Stars, nullptr, false},
    };
    for (const Case& c : cases) {
        // The kind has to be set before the item, as handing over the item is what refreshes the
        // indicator here.
        indicator->m_RewardType = c.Type;
        indicator->SetItem(IndicatorItemWith("Item", c.Additional));
        EXPECT_EQ(object->IsActiveSelf(), c.Shown)
            << static_cast<int>(c.Type) << " " << (c.Additional ? c.Additional->Kind() : "none");
    }
}

// Stands for a screen's reward list: keeps the rewards it is handed.
class RecordingRewardsList final : public engine::Behaviour, public RewardSystem::IRewardsListView {
public:
    // A null reward is recorded as an entry too, which lets a test tell "cleared" from "not
    // called".
    void SetReward(const RewardPtr& reward) override { Rewards.push_back(reward); }
    std::vector<RewardPtr> Rewards;
};

TEST(StoreItemRewardsListFillerTest, EveryRewardListUnderTheCellGetsTheMainRewardOncePerItem) {
    GameView::Testing::ScreenWorld world;
    engine::GameObject* cell = world.Engine->GetScenes().GetActiveScene().CreateObject("Cell");
    auto* filler = cell->AddComponent<StoreItemRewardsListFillerBehaviour>();
    engine::GameObject* hidden = cell->CreateChild("Hidden");
    auto* list = hidden->AddComponent<RecordingRewardsList>();
    // Switched off before the item arrives, so the list is reached only if the search takes in
    // inactive objects.
    hidden->SetActive(false);
    const RewardPtr kit = std::make_shared<RewardSystem::BundleReward>(std::vector<RewardPtr>{
        std::make_shared<RewardSystem::CoinsReward>(5U), std::make_shared<RewardSystem::TicketsReward>(3)});
    filler->SetItem(std::make_shared<StoreItemsIntegration::SimpleStoreItem>("Kit", "$1", kit, nullptr));
    // Must add no entry; if screen updates passed the reward on as well, the size below would be
    // 2.
    filler->UpdateView(false);
    ASSERT_EQ(list->Rewards.size(), 1u) << "a hidden list too, and screen updates rebuild no rows";
    // Compares pointers: the list gets the bundle itself, not its parts.
    EXPECT_EQ(list->Rewards[0], kit);
    filler->SetItem(nullptr);
    ASSERT_EQ(list->Rewards.size(), 2u);
    EXPECT_EQ(list->Rewards[1], nullptr) << "no item, no rows";
}

// A name that is not in the map has level 0, the same answer as an investment not yet bought.
class FixedInvestmentLevels final : public IInvestmentLevels {
public:
    std::uint32_t GetLevel(std::string_view name) const override {
        const auto found = Levels.find(std::string(name));
        return found == Levels.end() ? 0 : found->second;
    }
    // Public and read at each call, so a test can raise a level after the counter has been given
    // the object.
    std::map<std::string, std::uint32_t> Levels;
};

TEST(StoreItemIndicatorsTest, TheInvestmentCounterShowsOnlyAReachedLevel) {
    GameView::Testing::ScreenWorld world;
    world.LoadGameTexts();
    world.UseGameFormatters();
    auto levels = std::make_shared<FixedInvestmentLevels>();
    levels->Levels = {{"Investment2", 3}, {"Investment1", 0}};
    engine::GameObject* object = world.Engine->GetScenes().GetActiveScene().CreateObject("Level");
    engine::GameObject* labelObject = object->CreateChild("Label");
    auto* counter = object->AddComponent<StoreItemInvestmentCounterBehaviour>();
    counter->Init(di::Optional<IInvestmentLevels>(levels),
                  di::Optional<LocalizationUtils::Localization>(world.Localization));
    // The label sits on a child, because the counter switches its own object on and off.
    counter->m_Label = labelObject->AddComponent<engine::widgets::Text>();
    counter->m_Format = "GUI/LevelShort";

    counter->SetItem(IndicatorItemWith("Investment2", nullptr));
    EXPECT_TRUE(object->IsActiveSelf());
    EXPECT_EQ(counter->m_Label->GetText(), "Lv. 3");
    // Two ways to reach level 0: "Coins1" is absent from the map, "Investment1" is there with 0.
    // The object is active from the item before, so the loop checks real hiding.
    for (const char* name : {"Coins1", "Investment1"}) {
        counter->SetItem(IndicatorItemWith(name, nullptr));
        EXPECT_FALSE(object->IsActiveSelf()) << name;
    }
    // The counter still holds the "Investment1" item from the last turn of the loop, so the update
    // alone has to bring the object back.
    levels->Levels["Investment1"] = 12;
    counter->UpdateView(false);
    EXPECT_TRUE(object->IsActiveSelf()) << "a screen update reads the level again";
    EXPECT_EQ(counter->m_Label->GetText(), "Lv. 12");
}

}  // namespace
}  // namespace StoreView

namespace StoreView {
namespace {

// Every item the store sells by name has a title: its own, or its catalogue item's.
TEST(StoreItemTitlesTest, ChiefsMegaManagersHousesPetsAndTheLaddersItemsHaveTitles) {
    GameView::Testing::ScreenWorld world;
    world.LoadGameTexts();
    // No names sets are given, so each title must come from the "Store/" or "ItemsTitles/" texts.
    const StoreItemsGlossary glossary({}, world.Localization);
    struct Case {
        const char* Item;
        const char* Title;
    };
    const Case cases[] = {
        {"Chief1", "Chief for 2 hours"},
        {"Chief", "Chief forever"},
        {"MegaManager3", "Mega-manager"},
        {"House1", "Cosy cottage"},
        {"Dog", "Dog"},
        {"CatGlasses", "Cat with cool glasses"},
        {"PurchaseReward1", "Fortune step 1"},
        {"PurchaseReward9", "Fortune step 9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(glossary.GetTitle(c.Item), c.Title) << c.Item;
    }
}

TEST(StoreItemTitlesTest, EveryItemOfTheCatalogueHasATitle) {
    Testing::StoreWindowWorld world;
    // Resolved from the container, so titles that come through bound names sets count as well. A
    // missing text gives an empty title, which is what the loop looks for.
    const auto glossary = world.Screens.Container.Resolve<StoreItemsGlossary>();
    for (const auto& item : *world.Library) {
        EXPECT_FALSE(glossary->GetTitle(item->Name()).empty()) << item->Name();
    }
}

}  // namespace
}  // namespace StoreView
