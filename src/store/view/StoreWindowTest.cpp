/*
 * Checks the store from the outside: tests open a section or create a prefab in a
 * StoreWindowWorld, tap and tick its screens, then read back texts, sprites, scroll offsets and
 * the records of its fakes. Payments->Asked holds the products sent to payment and Log the rewards
 * granted, so the two together tell a purchase that was asked for from one that was granted. Rows
 * are found by the same StoreRow keys that the page builders use. The guards' test needs no
 * screens and works on a booster manager alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/income/WelfareBooster.h"
#include "boosters/model/BoosterManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "rewards/invite/ConsumeRewardUserAction.h"
#include "rewards/invite/InviteInstaller.h"
#include "rewards/invite/InviteTemplates.h"
#include "rewards/invite/InvitesManager.h"
#include "rewards/invite/RewardInfo.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogManagerInstaller.h"
#include "shell/dialogs/DialogPresenterInstaller.h"
#include "shell/views/SharedViewParts.h"
#include "store/view/StoreItemViews.h"
#include "store/view/TicketsViews.h"
#include "store/view/testing/StoreWindowWorld.h"
#include "util/time/testing/FakeServerTime.h"

namespace StoreView {
namespace {

using Testing::StoreWindowWorld;

// Gives "?" when the object or its Text is missing, so a wrong path fails as a readable mismatch
// and cannot be taken for an empty label.
std::string TextAt(engine::GameObject& root, std::string_view path) {
    engine::GameObject* object = root.Find(path);
    auto* text = object ? object->GetComponent<engine::widgets::Text>() : nullptr;
    return text ? text->GetText() : "?";
}

TEST(StoreWindowTest, OpensAtTheSectionsPageAndFocusesItsHeader) {
    StoreWindowWorld world;
    world.Open(StoreSection::Coins);
    ASSERT_NE(world.Pages(), nullptr);
    // Coins have a header on the main page as well as a page of their own; opening the section
    // must choose the former.
    EXPECT_EQ(world.Pages()->CurrentPage(), 0) << "the main page's coins, never the coins page";
    engine::GameObject* header = world.Row(StoreRow(StoreSection::Coins));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(TextAt(*header, "Label"), "Coins");
    // The coins header is row 2 of the main page, so the list must stand at that row's own offset.
    EXPECT_FLOAT_EQ(world.List()->GetScrollOffset(), world.List()->GetScrollOffset(2)) << "scrolled to it";

    world.Open(StoreSection::IncomeX2);
    // Pages count from 0, so the last one is the count less one. This second opening also changes
    // page while the layer is already up.
    EXPECT_EQ(world.Pages()->CurrentPage(), world.Pages()->Pages()->PagesCount() - 1)
        << "the old page, the last";
    engine::GameObject* income = world.Row(StoreRow(StoreSection::IncomeX2));
    ASSERT_NE(income, nullptr);
    EXPECT_EQ(TextAt(*income, "Label"), "Income x2");
}

TEST(StoreWindowTest, ACellShowsItsItemAndACoinsItemBuysAtOnce) {
    StoreWindowWorld world;
    world.Open(StoreSection::Coins);
    // A row of three cells has a single key, made of the type and the three item names in order,
    // so all of them must match for the row to be found.
    engine::GameObject* row = world.Row(StoreRow(TriplexItem(ItemType::Coins, "Coins1", "Coins2", "Coins3")));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->GetChildCount(), 3);
    engine::GameObject& cell = *row->GetChild(0);
    EXPECT_EQ(TextAt(cell, "Buy/Label"), "$0.99");
    // "Buy" and "Bought" are faces of the same cell, and an item still for sale shows the first
    // without the second.
    EXPECT_TRUE(cell.Find("Buy")->IsActiveSelf());
    EXPECT_FALSE(cell.Find("Bought")->IsActiveSelf());
    world.Screens.Tap(*cell.Find("Buy"));
    EXPECT_EQ(world.Payments->Asked, (std::vector<std::string>{"Coins1"}))
        << "a paid item goes to the payment";
}

TEST(StoreWindowTest, TabsSwitchBetweenTwoListsAndTheCurrentTabScrollsWithoutRebuilding) {
    StoreWindowWorld world;
    world.Open(StoreSection::Tickets);
    StoreList* main = world.List();
    engine::GameObject* tickets = world.Row(StoreRow(StoreSection::Tickets));
    ASSERT_NE(tickets, nullptr);

    // Tab names count from 1 and pages from 0, so "Tab2" opens page 1.
    world.Screens.Tap(*world.Layer->Find("Tabs/Tab2"));
    world.Settle();
    EXPECT_EQ(world.Pages()->CurrentPage(), 1);
    StoreList* investments = world.List();
    EXPECT_NE(investments, main) << "the other list";
    EXPECT_FALSE(main->GetGameObject().IsActiveSelf()) << "the replaced list is put away";
    EXPECT_FLOAT_EQ(investments->GetScrollOffset(), 0.0f) << "a page without headers opens at its top";

    world.Screens.Tap(*world.Layer->Find("Tabs/Tab1"));
    world.Settle();
    // The first opening made one list and Tab2 the other, so the third switch comes back to the
    // first object instead of making another.
    EXPECT_EQ(world.List(), main) << "two lists take turns";
    // Kept to compare by address at the end: the same object in row 0 shows that the scroll did
    // not rebuild it.
    engine::GameObject* first = world.List()->GetItem(0);
    // Moves the list away from the top, so that the tap on the current tab has a distance to
    // scroll.
    world.List()->SetScrollOffset(300.0f);
    world.Screens.Tick();
    world.Screens.Tap(*world.Layer->Find("Tabs/Tab1"));
    EXPECT_TRUE(world.Pages()->IsScrolling());
    // Half of the 0.2 s scroll has passed here. The next step brings the total to 0.3 s, past its
    // end.
    world.Screens.TickSeconds(0.1f);
    EXPECT_TRUE(world.Pages()->IsScrolling()) << "it takes 0.2 s";
    world.Screens.TickSeconds(0.2f);
    EXPECT_FALSE(world.Pages()->IsScrolling());
    EXPECT_FLOAT_EQ(world.List()->GetScrollOffset(), world.List()->GetScrollOffset(0))
        << "at the no-ads header";
    EXPECT_EQ(world.List()->GetItem(0), first) << "rows are not rebuilt";
}

TEST(StoreWindowTest, ASecondOpeningKillsTheRunningScrollWithoutFinishingIt) {
    StoreWindowWorld world;
    world.Open(StoreSection::Tickets);
    // The offset of the tickets header, reached by a jump, serves as the reference for both later
    // checks.
    const float tickets = world.List()->GetScrollOffset();
    world.Open(StoreSection::NoAds);
    EXPECT_TRUE(world.Pages()->IsScrolling()) << "the current layer scrolls there";
    // A quarter of the 0.2 s scroll: enough to have left the tickets header on the way up to the
    // no-ads one, while the scroll is still running.
    world.Screens.TickSeconds(0.05f);
    const float midway = world.List()->GetScrollOffset();
    EXPECT_LT(midway, tickets);
    // Closing in mid-scroll makes the next opening start from a layer that is not active, which
    // takes the path without animation. Landing exactly on the tickets offset also shows that
    // nothing of the old scroll still moves the list.
    world.Close();
    world.Open(StoreSection::Tickets);
    EXPECT_FALSE(world.Pages()->IsScrolling()) << "a layer shown again jumps";
    EXPECT_FLOAT_EQ(world.List()->GetScrollOffset(), tickets);
}

TEST(StoreWindowTest, SectionsNoPageHoldsOpenTheMainPageAtItsFirstRowOnceNoAdsIsGone) {
    StoreWindowWorld world;
    world.Ads->Enabled = false;
    // No page holds the daily bonus, so OpenSection falls back to page 0 and to that page's
    // default section.
    world.Open(StoreSection::DailyBonus);
    EXPECT_EQ(world.Pages()->CurrentPage(), 0);
    // With the no-ads rows gone, the default section's header is no longer there to lead the page,
    // and the list has to stay at its top.
    EXPECT_FLOAT_EQ(world.List()->GetScrollOffset(), 0.0f);
    EXPECT_NE(world.Row(StoreRow(StoreSection::Coins)), nullptr) << "the coins header leads";
}

TEST(StoreWindowTest, ACoinsItemIsBoughtAtOnceAndItsCellTurnsBought) {
    StoreWindowWorld world;
    world.Meta->Stars = true;
    // The item costs 1,000,000 coins. From 1,500,000 the purchase leaves 500,000, which pays for
    // this one and no longer covers another.
    world.Balance->Set(ProjectUtils::BigNumber(1500000));
    world.Open(StoreSection::IncomeX2);
    const StoreRow key = SingleItem{ItemType::StarsSoftCurrencyOld, "StarsSoft1"};
    // The list makes rows lazily, so the item is brought into view and given a tick before its
    // cell is looked up.
    world.List()->FocusOnItemWithKey(key);
    world.Screens.Tick();
    engine::GameObject* cell = world.Row(key);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(TextAt(*cell, "Title"), "A star for coins");
    auto* face = cell->Find("Buy")->GetComponent<engine::widgets::Image>();
    // A copy of the colour, taken before the tap, since the image itself changes with the balance.
    const engine::Rgba ready = face->GetColour();
    world.Screens.Tap(*cell->Find("Buy"));
    // An item priced in coins never reaches the payment service: the balance pays and the reward
    // is logged within the tap.
    EXPECT_TRUE(world.Payments->Asked.empty());
    EXPECT_EQ(world.Balance->Value(), ProjectUtils::BigNumber(500000));
    EXPECT_EQ(*world.Log, (std::vector<std::string>{"reward StarsReward"}));
    EXPECT_NE(face->GetColour(), ready) << "a coins item the balance no longer covers greys";
    EXPECT_EQ(TextAt(*cell, "Buy/Label"), "<sprite name=coin> 1M") << "its price still shows";
}

TEST(StoreWindowTest, APaidItemIsGrantedOnlyAfterTheVerifiedPurchase) {
    StoreWindowWorld world;
    world.Open(StoreSection::Coins);
    engine::GameObject* row = world.Row(StoreRow(TriplexItem(ItemType::Coins, "Coins1", "Coins2", "Coins3")));
    ASSERT_NE(row, nullptr);
    world.Screens.Tap(*row->GetChild(1)->Find("Buy"));
    EXPECT_EQ(world.Payments->Asked, (std::vector<std::string>{"Coins2"}));
    // Ends the payment attempts without a verified purchase, so the reward log must stay empty.
    world.Payments->CompleteAll();
    EXPECT_TRUE(world.Log->empty()) << "an attempt's end is no payment";
    // Posts an update first, so the cell has had its chance to refresh before its "Buy" face is
    // checked.
    world.Screens.Dispatcher->Post();
    EXPECT_TRUE(row->GetChild(1)->Find("Buy")->IsActiveSelf()) << "still for sale";
}

TEST(StoreItemButtonTest, AnotherScreensCellSellsTheItemOfTheNameItHandsTheStoresButton) {
    StoreWindowWorld world;
    // A cell of a screen that cannot see the store nests its button.
    world.Screens.Engine->GetTemplates().Register("Prefabs/TestCell", [](engine::GameObject& root) {
        // The cell reaches the button through SharedViewParts alone, so it needs to know nothing
        // of the store's own types.
        GameView::SharedViewParts::AddStoreItemButton(root);
    });
    engine::GameObject* cell = world.Screens.Create("Prefabs/TestCell");
    ASSERT_NE(cell, nullptr);
    engine::GameObject* button = cell->FindChild("StoreItemButton");
    ASSERT_NE(button, nullptr) << "the store registers its button";
    world.Screens.Tick();
    GameView::SharedViewParts::SetStoreItemName(*cell, "JobInvestment");
    world.Screens.Tick();
    EXPECT_EQ(TextAt(*button, "Buy/Label"), "$0.99");
    auto* holder = button->GetComponent<StoreItemHolderBehaviour>();
    // Remembered before the same name is set again, so that the comparison shows the item was kept
    // and not looked up into a new one.
    const auto item = holder->GetItem();
    GameView::SharedViewParts::SetStoreItemName(*cell, "JobInvestment");
    EXPECT_EQ(holder->GetItem(), item) << "the same name keeps its item";
    world.Screens.Tap(*button->Find("Buy"));
    EXPECT_EQ(world.Payments->Asked, (std::vector<std::string>{"JobInvestment"}));
    EXPECT_TRUE(world.Log->empty()) << "nothing before the payment completes";

    // An unknown name must clear the holder; otherwise the button would go on selling the item of
    // the previous name.
    GameView::SharedViewParts::SetStoreItemName(*cell, "NoSuchItem");
    EXPECT_EQ(holder->GetItem(), nullptr);
}

TEST(StoreWindowTest, AKitRowShowsItsContentsLineByLine) {
    StoreWindowWorld world;
    auto offer = std::make_shared<OffersSystem::Offer>("StarterKit", std::chrono::hours(24), "BestOffers");
    auto timer = std::make_shared<OffersSystem::Timer>(world.Clock);
    timer->Run(std::chrono::hours(24));
    // The smallest content an offer can be activated with: nothing bought yet, and no-ads
    // included, which gives the first line of the cell.
    struct Content final : OffersSystem::IOfferContent {
        std::string N = "StarterKit";
        const std::string& Name() const override { return N; }
        bool IsBought() const override { return false; }
        bool IsPartlyBought() const override { return false; }
        bool ContainsNoAds() const override { return true; }
    };
    offer->Activate(std::make_shared<Content>(), timer);
    // The offer is active and added before the store opens, because opening is when the page reads
    // its items.
    world.Offers->AddOffer(offer);
    world.Open(StoreSection::BestOffers);
    // Row 0 comes before the offer, so the offer is row 1. get_if gives null for a row of another
    // kind, so the assertion also checks that the row is an offer.
    const OfferItem* key = std::get_if<OfferItem>(&world.List()->GetItems()[1].Key);
    ASSERT_NE(key, nullptr);
    engine::GameObject* cell = world.List()->GetItem(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(TextAt(*cell, "Title"), "Starter kit");
    EXPECT_EQ(TextAt(*cell, "Lines/Line1"), "+ No ads");
    EXPECT_TRUE(cell->Find("Lines/Line3")->IsActiveSelf());
    EXPECT_FALSE(cell->Find("Lines/Line4")->IsActiveSelf()) << "three parts, three lines";
}

TEST(StoreDialogsTest, TheRewardTicketsDialogShowsTheCountAndTheIconOfItsPack) {
    StoreWindowWorld world;
    engine::GameObject* dialog = world.Screens.Create(StoreViewTemplates::RewardTicketsDialog.Path);
    ASSERT_NE(dialog, nullptr);
    auto* view = dialog->GetComponent<TicketsRewardDialogBehaviour>();
    // No pack holds exactly 60 tickets. The label tells the true count while the icon is that of
    // the 55 pack.
    view->SetTicketsCount(60);
    EXPECT_EQ(TextAt(*dialog, "Label"), "60 tickets");
    EXPECT_EQ(dialog->Find("Icon")->GetComponent<engine::widgets::Image>()->GetSprite(),
              "Icons/Premium/Tickets2")
        << "the 55 pack's";
    int posts = 0;
    // A local struct cannot use the test's local variables directly, so it counts through a
    // pointer to posts.
    struct Counter final : ProjectUtils::IUpdateDispatcher::IObserver {
        int* Posts;
        void OnUpdate() override { ++*Posts; }
    } counter;
    counter.Posts = &posts;
    // Added after the dialog is made, so updates posted during its creation are not counted.
    world.Screens.Dispatcher->AddObserver(&counter, 0);
    // Hiding the dialog is what posts the update, exactly once.
    dialog->SetActive(false);
    EXPECT_EQ(posts, 1) << "balances re-read the tickets";
    // With a count of 0 the same show and hide must post nothing, so the total stays at 1.
    view->SetTicketsCount(0);
    dialog->SetActive(true);
    dialog->SetActive(false);
    EXPECT_EQ(posts, 1) << "nothing to re-read after none";
    // The counter lives on the stack and goes before the world does, so the dispatcher must let go
    // of its pointer first.
    world.Screens.Dispatcher->RemoveObserver(&counter);
}

TEST(StoreDialogsTest, TheInvitationsRewardShowsItsTicketsInWordsWithTheIconOfTheirPack) {
    struct Case {
        int Friends;
        const char* Label;
        const char* Icon;
    };
    // Five tickets for each of the first five friends, ten for the next five.
    const Case cases[] = {{1, "5 tickets", "Icons/Premium/Tickets1"},
                          {8, "55 tickets", "Icons/Premium/Tickets2"}};
    for (const Case& c : cases) {
        // A world for each case, so neither the invitations nor the container's bindings carry
        // over to the next.
        StoreWindowWorld world;
        auto invites = std::make_shared<InviteSystem::InvitesManager>();
        for (int i = 0; i < c.Friends; ++i) {
            invites->ReportInvite("friend-" + std::to_string(i));
        }
        di::Container& container = world.Screens.Container;
        // The bindings and the template registration come before the dialog is created, since
        // creating it needs the template and resolves its services.
        container.Bind<InviteSystem::InvitesManager>().FromInstance(invites);
        container.Bind<InviteSystem::ConsumeRewardUserAction>().FromInstance(
            std::make_shared<InviteSystem::ConsumeRewardUserAction>(
                invites, std::make_shared<InviteSystem::RewardInfo>(InviteSystem::InviteInstaller::Rewards()),
                container.Resolve<RewardSystem::RewardConsumer>(), nullptr));
        InviteSystem::InviteTemplates::Register(world.Screens.Engine->GetTemplates());
        engine::GameObject* dialog = world.Screens.Create(InviteSystem::InviteTemplates::RewardPath);
        ASSERT_NE(dialog, nullptr);
        world.Screens.Tick();
        EXPECT_EQ(TextAt(*dialog, "TicketsReward/Label"), c.Label) << c.Friends;
        engine::GameObject* icon = dialog->Find("TicketsReward/Icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->IsActiveSelf()) << c.Friends;
        EXPECT_EQ(icon->GetComponent<engine::widgets::Image>()->GetSprite(), c.Icon) << c.Friends;
    }
}

TEST(StoreDialogsTest, TheWelfareAndTicketsDialogsListTheirPages) {
    StoreWindowWorld world;
    struct Case {
        ProjectUtils::DialogTemplate Dialog;
        int Rows;
        const char* FirstTitle;
    };
    // Row counts are rows of the list, not items: a row can hold several cells, and the title
    // checked below is that of the first cell in the first row.
    const Case cases[] = {{StoreViewTemplates::EndlessHealthDialog, 3, "Health for a day"},
                          {StoreViewTemplates::EndlessHappinessDialog, 3, "Happiness for a day"},
                          {StoreViewTemplates::BuyTicketsDialog, 2, "Handful of tickets"}};
    for (const Case& c : cases) {
        engine::GameObject* dialog = world.Screens.Create(c.Dialog.Path);
        ASSERT_NE(dialog, nullptr) << c.Dialog.Name;
        world.Screens.Tick(2);
        auto* list = dialog->Find("List")->GetComponent<StoreList>();
        EXPECT_EQ(list->GetItemsCount(), c.Rows) << c.Dialog.Name;
        engine::GameObject* row = list->GetItem(0);
        ASSERT_NE(row, nullptr) << c.Dialog.Name;
        EXPECT_EQ(TextAt(*row->GetChild(0), "Title"), c.FirstTitle);
    }
}

TEST(WelfareStoreTest, GuardsShutTheStoresTheirBoosterMakesUseless) {
    auto clock = std::make_shared<ProjectUtils::testing::FakeServerTime>();
    auto boosters = std::make_shared<GameBoosters::BoosterManager>(clock);
    auto welfare = std::make_shared<GameBoosters::WelfareBooster>(boosters);
    using GameCore::WelfareType;
    // The guards share one booster and ask it on every call, so the boosters added below show in
    // guards that already exist.
    const WelfareStoreGuard health(welfare, WelfareType::Health), happiness(welfare, WelfareType::Happiness),
        lifeTime(welfare, WelfareType::LifeTime);
    EXPECT_EQ(health.Tag(), "HealthStore");
    EXPECT_EQ(happiness.Tag(), "HappinessStore");
    EXPECT_EQ(lifeTime.Tag(), "LifeTimeStore");
    EXPECT_TRUE(health.IsAvailable() && happiness.IsAvailable() && lifeTime.IsAvailable());
    // A health booster shuts the health store only; the other two guards must not react to it.
    boosters->AddDuration("Health", std::chrono::hours(1), false);
    EXPECT_FALSE(health.IsAvailable());
    EXPECT_TRUE(happiness.IsAvailable() && lifeTime.IsAvailable());
    boosters->AddDuration("Immortal", std::chrono::hours(1), false);
    // The negated "or" passes only when both stores are shut. The health store was already shut by
    // its own booster.
    EXPECT_FALSE(happiness.IsAvailable() || lifeTime.IsAvailable()) << "immortality makes all three useless";
}

}  // namespace
}  // namespace StoreView

namespace StoreView {
namespace {

// Nine pages fill the nine tabs; the fourth sells the businesses' chiefs.
TEST(StoreWindowTest, TheFourthTabSellsTheChiefsAndEveryTabShows) {
    Testing::StoreWindowWorld world;
    world.Open(StoreSection::BusinessAutoCollect);
    // Page 3 is the fourth tab, as pages count from 0.
    EXPECT_EQ(world.Pages()->CurrentPage(), 3);
    // Tab names run from 1 to 9, hence the loop's bounds. Awake hides the tabs past the last page,
    // so all nine showing means that there are at least nine pages.
    for (int i = 1; i <= StoreViewTemplates::TabsCount; ++i) {
        EXPECT_TRUE(world.Layer->Find("Tabs/Tab" + std::to_string(i))->IsActiveSelf()) << i;
    }
    engine::GameObject* row = world.List()->GetItem(0);
    ASSERT_NE(row, nullptr);
    // The chiefs' rows hold two cells, where the coins row holds three.
    ASSERT_EQ(row->GetChildCount(), 2);
    EXPECT_EQ(row->GetChild(0)->Find("Title")->GetComponent<engine::widgets::Text>()->GetText(),
              "Chief for 2 hours");
    EXPECT_EQ(world.List()->GetItemsCount(), 3);
}

}  // namespace
}  // namespace StoreView
