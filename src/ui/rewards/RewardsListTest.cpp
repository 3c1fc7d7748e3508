/*
 * Runs rewards through the real installers, lists and formatter and compares the texts that come
 * out. The world below builds a bare list with a simple panel of its own, which the first tests
 * fill directly. The last test registers the game's templates and goes through the store's view
 * instead, so that splitting a bundle into rows is covered too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "rewards/texts/RewardFormatterInstaller.h"
#include "shell/testing/ScreenWorld.h"
#include "ui/items/baseviews/ItemsListBehaviour.h"
#include "ui/rewards/RewardFormatterBehaviour.h"
#include "ui/rewards/RewardsListInstaller.h"
#include "ui/rewards/StoreItemRewardsListBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace RewardSystem {
namespace {

using ProjectUtils::BigNumber;

// A reward list whose cells print their reward in the "Store" style.
class RewardsListWorld : public GameView::Testing::ScreenWorld {
public:
    // Texts, formatters and both installers come first, because the list's items factory is
    // resolved from the container further down.
    RewardsListWorld() {
        LoadGameTexts();
        UseGameFormatters();
        Container.Install<RewardFormatterInstaller>();
        Container.Install<RewardsListInstaller>();
        // The path is what the factory builds from the tag "Store". The text widget sits on the
        // panel's root, where Cells looks for it.
        Engine->GetTemplates().Register("Prefabs/StoreRewardPanel", [](engine::GameObject& root) {
            auto* text = root.AddComponent<RewardFormatterBehaviour>();
            text->Style = "Store";
            auto* label = ScreenKit::Label(root, ScreenKit::TextStyle{});
            ScreenKit::BindText(text->m_OnTextChanged, *label);
        });
        Engine->GetScenes().Register("Store", [](engine::Scene&) {});
        Engine->GetScenes().Load("Store");
        engine::GameObject* list = Engine->GetScenes().GetActiveScene().CreateObject("List");
        List = list->AddComponent<BaseItemsView::ItemsListBehaviour<IReward>>();
        List->Init(Container.Resolve<BaseItemsView::ItemsListBehaviour<IReward>::IItemsFactory>());
        // The cells go straight under the list's own object; the store's template uses a separate
        // child for them.
        List->m_Container = list;
    }
    std::vector<std::string> Cells() const {
        std::vector<std::string> texts;
        for (engine::GameObject* cell : List->Items()) {
            texts.push_back(cell->GetComponent<engine::widgets::Text>()->GetText());
        }
        return texts;
    }
    BaseItemsView::ItemsListBehaviour<IReward>* List = nullptr;
};

TEST(RewardsListTest, EveryRewardGetsAPanelOfTheListsTagPrintingIt) {
    RewardsListWorld world;
    world.List->m_Tag = "Store";
    world.List->Set({std::make_shared<CoinsReward>(BigNumber(500)), std::make_shared<TicketsReward>(3),
                     std::make_shared<StarsReward>(2)});
    EXPECT_EQ(world.Cells(), (std::vector<std::string>{"500 <sprite name=coin>", "3 ⊡", "2 ★"}));
}

TEST(RewardsListTest, ATagWithoutAPanelMakesNoCells) {
    RewardsListWorld world;
    // Leads to "Prefabs/OfferRewardPanel", which this world does not register, so the factory has
    // no panel to return.
    world.List->m_Tag = "Offer";
    world.List->Set({std::make_shared<CoinsReward>(BigNumber(500))});
    EXPECT_TRUE(world.List->Items().empty());
}

TEST(RewardsListTest, WithoutTheFormatterARewardPrintsNothing) {
    RewardFormatterBehaviour text;
    // The starting text tells a listener called with an empty string from one that was never
    // called.
    std::string shown = "<unset>";
    text.m_OnTextChanged.AddListener([&shown](const std::string& value) { shown = value; });
    text.SetItem(std::make_shared<CoinsReward>(BigNumber(5)));
    EXPECT_EQ(shown, "");
}

TEST(StoreItemRewardsListTest, ABundleGetsARowPerPartAnyOtherRewardOneAndNoneNoRows) {
    RewardsListWorld world;
    // The world has already registered a panel under the same path. The rows below are read
    // through a "Label" child, which only the panel from this call has.
    RewardsListTemplates::Register(world.Engine->GetTemplates());
    engine::GameObject* list = world.Create(RewardsListTemplates::ListPath);
    ASSERT_NE(list, nullptr);
    auto* view = list->GetComponent<StoreItemRewardsListBehaviour>();
    ASSERT_NE(view, nullptr);
    const auto rows = [list] {
        std::vector<std::string> texts;
        engine::GameObject* container = list->Find("Rows");
        for (int i = 0; i < container->GetChildCount(); ++i) {
            engine::GameObject* row = container->GetChild(i);
            // A replaced row can still be among the children after it is destroyed, so such rows
            // are left out of the comparison.
            if (!row->IsDestroyed()) {
                texts.push_back(row->Find("Label")->GetComponent<engine::widgets::Text>()->GetText());
            }
        }
        return texts;
    };
    view->SetReward(std::make_shared<BundleReward>(std::vector<RewardPtr>{
        std::make_shared<CoinsReward>(BigNumber(500)), std::make_shared<TicketsReward>(3)}));
    world.Tick();
    EXPECT_EQ(rows(), (std::vector<std::string>{"500 <sprite name=coin>", "3 ⊡"}));
    // Going from two rows to one shows that a new reward replaces the old rows and does not add to
    // them.
    view->SetReward(std::make_shared<StarsReward>(2));
    world.Tick();
    EXPECT_EQ(rows(), (std::vector<std::string>{"2 ★"})) << "the kit's rows go";
    // No reward is a valid input and must empty the list, not leave the stars showing.
    view->SetReward(nullptr);
    world.Tick();
    EXPECT_EQ(rows(), std::vector<std::string>{});
}

}  // namespace
}  // namespace RewardSystem
