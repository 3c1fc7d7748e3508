/*
 * Tests the store window from its page lists down to its row objects: which rows a page holds,
 * when two rows are equal, how row objects are parked and reused, and which texts, titles and icon
 * names items get. Tests that need the wired store build their own StoreWindowWorld and resolve
 * the builder, factory or atlas from its container, so no state passes from one test to the next.
 * The page tests change the world's ads, stars and offers after resolving the builder and then ask
 * for the rows again, so they also hold GetItems to the world's present state. Describe turns rows
 * into short strings, so a failed comparison prints a readable list. The remaining tests construct
 * the class under test directly from small libraries or stubs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boosters/income/WelfareBooster.h"
#include "core/queries/IInvestmentsLibrary.h"
#include "engine/Log.h"
#include "engine/resources/Sprites.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/TicketsReward.h"
#include "store/offers/Offer.h"
#include "store/offers/OfferContents.h"
#include "store/testing/StoreWorld.h"
#include "store/view/ItemsPages.h"
#include "store/view/StoreItemTexts.h"
#include "store/view/StoreRowFactories.h"
#include "store/view/TicketsViews.h"
#include "store/view/testing/StoreWindowWorld.h"

namespace StoreView {
namespace {

using Testing::StoreWindowWorld;

// A row in a short form: "[Coins]" a header, "-" a delimiter, "Type:Name" a cell, cells of a row
// joined by " ", "offer Type:Name" an offer's cell.
std::string Describe(const SingleItem& cell) {
    return std::string(ItemTypeName(cell.Type)) + ":" + cell.Name;
}
// The SingleItem overload must stay declared above this one. A SingleItem converts to a StoreRow
// implicitly, so without that overload in sight the visitor's Describe(cell) would call this
// function again, without end.
std::string Describe(const StoreRow& row) {
    // std::visit needs a call operator for each kind a StoreRow can hold, so a new kind of row
    // calls for a new operator here before the tests compile.
    struct Visitor {
        std::string operator()(StoreSection section) const {
            return "[" + std::string(SectionName(section)) + "]";
        }
        std::string operator()(const Delimiter&) const { return "-"; }
        std::string operator()(const RewardsPanel&) const { return "rewards"; }
        std::string operator()(const Description& d) const { return "text " + d.LocalizationKey; }
        std::string operator()(const SingleItem& cell) const { return Describe(cell); }
        // Both cells go through the SingleItem form, so a pair reads "CoinsWide:Coins1
        // CoinsWide:Coins2". The type is repeated because the two cells may differ, as in
        // "AgeVideo:LifeTimeVideo Age:LifeTime1".
        std::string operator()(const DuplexItem& row) const {
            return Describe(row.FirstItem) + " " + Describe(row.SecondItem);
        }
        std::string operator()(const TriplexItem& row) const {
            return Describe(row.FirstItem) + " " + Describe(row.SecondItem) + " " + Describe(row.ThirdItem);
        }
        // The offer supplies its cell's name, so the text shows the name of the running content
        // and not that of the offer: the offer "Discount" reads "offer
        // TemporaryOffer:TemporaryDiscounts1".
        std::string operator()(const OfferItem& offer) const {
            return "offer " + Describe(offer.GetSingleItem());
        }
    };
    return std::visit(Visitor{}, row);
}
std::vector<std::string> Describe(const StoreRows& rows) {
    std::vector<std::string> out;
    for (const StoreRow& row : rows) {
        out.push_back(Describe(row));
    }
    return out;
}

// The least content an offer can run: a fixed name, with nothing bought and no ads removal
// reported. Tests that use it can tell offers apart by name only, since the flags are the same for
// all of them.
class FixedContent final : public OffersSystem::IOfferContent {
public:
    explicit FixedContent(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const override { return m_Name; }
    bool IsBought() const override { return false; }
    bool IsPartlyBought() const override { return false; }
    bool ContainsNoAds() const override { return false; }

private:
    std::string m_Name;
};

// An offer of the group, running its content for a day.
OffersSystem::OfferPtr RunningOffer(StoreWindowWorld& world, const std::string& name,
                                    const std::string& group, const std::string& content) {
    auto offer = std::make_shared<OffersSystem::Offer>(name, std::chrono::hours(24), group);
    // The timer runs on the world's clock and not on the system's, so the offer's remaining time
    // depends on the test alone.
    auto timer = std::make_shared<OffersSystem::Timer>(world.Clock);
    timer->Run(std::chrono::hours(24));
    // The offer gets its content and a timer that is already running before it joins the world's
    // offers, so whoever reads the list finds it active.
    offer->Activate(std::make_shared<FixedContent>(content), timer);
    world.Offers->AddOffer(offer);
    return offer;
}

// Checks both directions between pages and sections. They are not inverses: Coins is the default
// section of page 7, yet asking for the page of Coins gives 0, because the main page shows coins
// too.
TEST(StorePagesTest, PagesComeInPriorityOrderAndEachSectionOpensItsPage) {
    StoreWindowWorld world;
    const auto pages = world.Screens.Container.Resolve<ItemsPagesBuilder>();
    std::vector<StoreSection> defaults;
    for (int i = 0; i < pages->PagesCount(); ++i) {
        defaults.push_back(pages->GetDefaultSection(i));
    }
    // The position in this list is the page index, so the order is part of the check: NoAds is
    // page 0, Investments page 1, and IncomeX2 page 8, the last.
    EXPECT_EQ(defaults, (std::vector<StoreSection>{
                            StoreSection::NoAds, StoreSection::Investments, StoreSection::TicketsDialog,
                            StoreSection::BusinessAutoCollect, StoreSection::AgeStore, StoreSection::Health,
                            StoreSection::Happiness, StoreSection::Coins, StoreSection::IncomeX2}));
    // The old layout's page is the last one, so its index is taken from the count and stays right
    // when a page is added before it.
    const int old = pages->PagesCount() - 1;
    // Several sections may share a page, as BestOffers, Coins, Stars and Tickets share page 0. A
    // section without a page of its own, such as DailyBonus or Chief, gives -1, so callers must
    // check the result before using it as an index.
    const std::pair<StoreSection, int> cases[] = {
        {StoreSection::BestOffers, 0},
        {StoreSection::Coins, 0},
        {StoreSection::Stars, 0},
        {StoreSection::Tickets, 0},
        {StoreSection::Investments, 1},
        {StoreSection::TicketsDialog, 2},
        {StoreSection::BusinessAutoCollect, 3},
        {StoreSection::AgeStore, 4},
        {StoreSection::Health, 5},
        {StoreSection::Happiness, 6},
        {StoreSection::IncomeX2, old},
        {StoreSection::DailyBonus, -1},
        {StoreSection::Chief, -1},
    };
    for (const auto& [section, page] : cases) {
        EXPECT_EQ(pages->GetPage(section), page) << SectionName(section);
    }
    // An index past the end is answered and not refused: the default section falls back to
    // BestOffers and the list of rows is empty.
    EXPECT_EQ(pages->GetDefaultSection(99), StoreSection::BestOffers);
    EXPECT_TRUE(pages->GetItems(99).empty());
}

TEST(StorePagesTest, TheMainPageFollowsOffersInterstitialsAndStars) {
    StoreWindowWorld world;
    const auto pages = world.Screens.Container.Resolve<ItemsPagesBuilder>();
    // With no offer running and stars not on sale, their sections are left out together with their
    // headers, so no header stands over an empty section.
    const std::vector<std::string> plain = {"[NoAds]",
                                            "DefaultBigNamed:NoAds",
                                            "[Coins]",
                                            "Coins:Coins1 Coins:Coins2 Coins:Coins3",
                                            "Coins:Coins4 Coins:Coins5 Coins:Coins6",
                                            "[Tickets]",
                                            "Tickets:Tickets1 Tickets:Tickets2 Tickets:Tickets3",
                                            "Tickets:Tickets4 Tickets:Tickets5 Tickets:Tickets6"};
    EXPECT_EQ(Describe(pages->GetItems(0)), plain);

    // From here the same builder serves a changed world. Turning interstitials off takes away the
    // "[NoAds]" header and its row, and turning stars on adds a section at the end.
    world.Ads->Enabled = false;
    world.Meta->Stars = true;
    // The offer's group decides the section and the type of cell: BestOffers gives a BestOffer
    // cell, TemporaryDiscounts a TemporaryOffer cell, each under its own header.
    RunningOffer(world, "StarterKit", "BestOffers", "StarterKit");
    RunningOffer(world, "Discount", "TemporaryDiscounts", "TemporaryDiscounts1");
    const std::vector<std::string> rows = Describe(pages->GetItems(0));
    const std::vector<std::string> expected = {"[BestOffers]",
                                               "offer BestOffer:StarterKit",
                                               "[TemporaryDiscounts]",
                                               "offer TemporaryOffer:TemporaryDiscounts1",
                                               "[Coins]",
                                               "Coins:Coins1 Coins:Coins2 Coins:Coins3",
                                               "Coins:Coins4 Coins:Coins5 Coins:Coins6",
                                               "[Tickets]",
                                               "Tickets:Tickets1 Tickets:Tickets2 Tickets:Tickets3",
                                               "Tickets:Tickets4 Tickets:Tickets5 Tickets:Tickets6",
                                               "[Stars]",
                                               "Stars:Stars1 Stars:Stars2 Stars:Stars3",
                                               "Stars:Stars4 Stars:Stars5 Stars:Stars6"};
    EXPECT_EQ(rows, expected) << "no ads row once interstitials are off, stars once they sell";
}

TEST(StorePagesTest, TheOldPageShowsKitsInTheirCellsAndCoinsByStars) {
    StoreWindowWorld world;
    const auto pages = world.Screens.Container.Resolve<ItemsPagesBuilder>();
    const int old = pages->PagesCount() - 1;
    // Both offers are of one group and their contents report the same flags, yet the old page
    // gives them different cells: BestOffer6 for WinnerKit and BestOfferOld for NoAdsOffer1.
    RunningOffer(world, "WinnerKit", "BestOffers", "WinnerKit");
    RunningOffer(world, "NoAdsOffer", "BestOffers", "NoAdsOffer1");
    // The same switch removes the no-ads rows from the main page, so the two pages follow
    // different rules here.
    world.Ads->Enabled = false;
    std::vector<std::string> rows = Describe(pages->GetItems(old));
    const std::vector<std::string> head = {"[BestOffers]",
                                           "offer BestOffer6:WinnerKit",
                                           "offer BestOfferOld:NoAdsOffer1",
                                           "[NoAds]",
                                           "DefaultBigNamedOld:NoAds",
                                           "SpeedUpOld:SpeedUp",
                                           "-",
                                           "[Coins]",
                                           "CoinsOld:Coins1 CoinsOld:Coins2"};
    // Only the first nine rows are compared in full. The rest of this long page is held by its row
    // count and its last row below.
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + head.size()), head)
        << "the no-ads rows stay with interstitials off";
    EXPECT_EQ(rows.size(), 28u);
    EXPECT_EQ(rows.back(),
              "InvestmentOld:AccommodationInvestment InvestmentOld:AccommodationPremiumInvestment");

    // Stars change the old page in two ways: a section of their own comes in before the coins, and
    // the coin pairs give way to the single CoinsX row.
    world.Meta->Stars = true;
    rows = Describe(pages->GetItems(old));
    const std::vector<std::string> stars = {"[Stars]",
                                            "StarsSoftCurrencyOld:StarsSoft1",
                                            "StarsOld:Stars1 StarsOld:Stars2",
                                            "StarsOld:Stars3 StarsOld:Stars4",
                                            "StarsOld:Stars5 StarsOld:Stars6",
                                            "-",
                                            "[Coins]",
                                            "CoinsOld:CoinsX",
                                            "-",
                                            "[Tickets]"};
    // The seven rows skipped are the offers' header with its two offers, then the no-ads header
    // with its two rows and the delimiter. Stars do not touch these, so the new section starts at
    // index 7, where "[Coins]" stood before.
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 7, rows.begin() + 7 + stars.size()), stars);
}

// These page lists are made without a world, so their rows do not depend on ads, stars or offers.
// The tickets dialog page depends only on the library it is given.
TEST(StorePagesTest, TheFixedPagesAndTheTicketsDialogPage) {
    EXPECT_EQ(Describe(FixedItemsPageListBuilder::Age()->GetItems()),
              (std::vector<std::string>{"AgeVideo:LifeTimeVideo Age:LifeTime1", "Age:LifeTime2 Age:LifeTime3",
                                        "Immortal:Immortal7"}));
    EXPECT_EQ(Describe(FixedItemsPageListBuilder::BusinessAutoCollect()->GetItems()),
              (std::vector<std::string>{"BusinessAutoCollect:Chief1 BusinessAutoCollect:Chief2",
                                        "BusinessAutoCollect:Chief3 BusinessAutoCollect:Chief4",
                                        "BusinessUnlimitedAutoCollect:Chief"}));
    EXPECT_EQ(Describe(FixedItemsPageListBuilder::Health()->GetItems()),
              (std::vector<std::string>{"Health:Health1 Health:Health2", "Health:Health3 Health:Health4",
                                        "Immortal:Immortal7"}));
    EXPECT_EQ(
        Describe(CoinsItemsPageListBuilder().GetItems()),
        (std::vector<std::string>{"CoinsWide:Coins1 CoinsWide:Coins2", "CoinsWide:Coins3 CoinsWide:Coins4",
                                  "CoinsWide:Coins5 CoinsWide:Coins6"}));
    // Makes a library of the given number of ticket items, one line each. Only the first line
    // names the section, and the lines after it leave the field empty and still count as Tickets.
    // For 2 the text is "T1,Tickets,5,t1,0.99" and "T2,,5,t2,0.99".
    const auto library = [](int count) {
        std::string rows;
        for (int i = 1; i <= count; ++i) {
            rows += "T" + std::to_string(i) + "," + (i == 1 ? "Tickets" : "") + ",5,t" + std::to_string(i) +
                    ",0.99\n";
        }
        return StoreItems::Testing::LibraryOf(rows);
    };
    // Five items make two pairs, and the fifth gets a row as a single cell, not a pair with an
    // empty half.
    EXPECT_EQ(Describe(TicketsDialogStoreItemsPageListBuilder(library(5)).GetItems()),
              (std::vector<std::string>{"TicketsDialog:T1 TicketsDialog:T2",
                                        "TicketsDialog:T3 TicketsDialog:T4", "TicketsDialog:T5"}));
    // An even count ends with a full pair: four items give two rows and no empty row after them.
    EXPECT_EQ(TicketsDialogStoreItemsPageListBuilder(library(4)).GetItems().size(), 2u);
    StoreRows odd;
    // The names are the prefix with numbers from 1 up to the count, so "Income" and 3 give Income1
    // to Income3, the last one alone.
    AppendDuplexItems(odd, ItemType::IncomeOld, "Income", 3);
    EXPECT_EQ(Describe(odd),
              (std::vector<std::string>{"IncomeOld:Income1 IncomeOld:Income2", "IncomeOld:Income3"}));
}

// Whoever compares an old list of rows with a new one relies on this: plain rows with the same
// content count as unchanged, while an offer's row made anew counts as changed even for the same
// offer.
TEST(StoreRowsTest, RowsAreEqualByContentButEveryOfferRowIsItsOwn) {
    auto offer = std::make_shared<OffersSystem::Offer>("Kit", std::chrono::hours(1), "BestOffers");
    EXPECT_EQ(StoreRow(DuplexItem(ItemType::CoinsWide, "Coins1", "Coins2")),
              StoreRow(DuplexItem(ItemType::CoinsWide, "Coins1", "Coins2")));
    EXPECT_NE(StoreRow(SingleItem{ItemType::Coins, "Coins1"}),
              StoreRow(SingleItem{ItemType::CoinsOld, "Coins1"}));
    // Rows of different kinds are never equal, even when both are about "Coins".
    EXPECT_NE(StoreRow(StoreSection::Coins), StoreRow(SingleItem{ItemType::Coins, "Coins"}));
    // Turning this item into a StoreRow copies it, and the copies stay equal to each other.
    // Constructing a second OfferItem from the same offer is what makes a different row.
    const OfferItem first(ItemType::BestOffer, offer);
    EXPECT_EQ(StoreRow(first), StoreRow(first));
    EXPECT_NE(StoreRow(first), StoreRow(OfferItem(ItemType::BestOffer, offer))) << "rebuilt at every update";
}

TEST(StoreRowsTest, RowsOfCellsAreParkedByTheirTemplatesAndServeAnyNames) {
    StoreWindowWorld world;
    auto rows = world.Screens.Container.Resolve<ItemsFactory>();
    IRowFactory* duplex = rows->SelectFactory(RowKindOf<DuplexItem>());
    ASSERT_NE(duplex, nullptr);
    const StoreRow first = DuplexItem(ItemType::CoinsWide, "Coins1", "Coins2");
    const StoreRow second = DuplexItem(ItemType::CoinsWide, "Coins5", "Coins6");
    // The key is the template path of each cell, joined by ";", with no item names in it. So the
    // rows of Coins1 with Coins2 and of Coins5 with Coins6 share parked objects, while a row of
    // three cells has a key of its own.
    EXPECT_EQ(duplex->GetItemCacheID(first), "Prefabs/CoinsWideStoreItem;Prefabs/CoinsWideStoreItem");
    EXPECT_EQ(rows->SelectFactory(RowKindOf<TriplexItem>())
                  ->GetItemCacheID(TriplexItem(ItemType::Coins, "Coins1", "Coins2", "Coins3")),
              "Prefabs/CoinsStoreItem;Prefabs/CoinsStoreItem;Prefabs/CoinsStoreItem");

    engine::GameObject* object = rows->Create(first, 364.0f);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetName(), "DuplexStoreItem");
    EXPECT_FLOAT_EQ(object->GetRectTransform().GetSizeDelta().X, 364.0f);
    // Release takes the row along with the object. Both rows here have the same key, so the object
    // parked under the first can serve the second.
    EXPECT_TRUE(rows->Release(object, first));
    engine::GameObject* again = rows->Create(second, 300.0f);
    EXPECT_EQ(again, object) << "the parked row comes back";
    // The width belongs to the call and not to the parked object: it must be set again on reuse,
    // or the row would keep the 364 of its first showing.
    EXPECT_FLOAT_EQ(again->GetRectTransform().GetSizeDelta().X, 300.0f);
    // The second cell showed Coins2 before and must now show the title of Coins6. A title left
    // over from the first use would fail here.
    auto* title = again->GetChild(1)->Find("Title")->GetComponent<engine::widgets::Text>();
    EXPECT_EQ(title->GetText(), "Vault of coins") << "filled with the new names";
}

TEST(StoreRowsTest, TheStartUpFillerBuildsARowForEveryRowOfEveryPage) {
    StoreWindowWorld world;
    auto filler = world.Screens.Container.Resolve<ProjectUtils::IGameObjectsCacheFiller>();
    // GetItems gives a function that makes one row per call and returns an empty result at the
    // end, so the rows can be built a few at a time.
    auto items = filler->GetItems();
    int made = 0;
    while (auto item = items()) {
        ASSERT_NE(item->Object, nullptr);
        EXPECT_FALSE(item->Key.empty());
        // Rows made ahead have no width yet, as it is known only when a window shows them. Create
        // sets it then.
        if (item->Key == "Prefabs/CoinsWideStoreItem;Prefabs/CoinsWideStoreItem") {
            EXPECT_FLOAT_EQ(item->Object->GetRectTransform().GetSizeDelta().X, 0.0f) << "widened when shown";
        }
        ++made;
    }
    // The announced count must match the rows really handed out, so that progress measured against
    // it ends exactly at full.
    EXPECT_EQ(made, filler->ItemsCount());
}

TEST(StoreItemTextsTest, FixedTextsTitlesAndIconNames) {
    StoreWindowWorld world;
    auto texts = world.Screens.Container.Resolve<ItemFormatter>();
    auto glossary = world.Screens.Container.Resolve<StoreItemsGlossary>();
    EXPECT_EQ(texts->Print(*world.Items->CreateItem("Coins1"), "Store"), "50K <sprite name=coin>")
        << "the reward's own text";
    // An item with a fixed text prints that text in place of its reward's own.
    EXPECT_EQ(texts->Print(*world.Items->CreateItem("NoAds"), "OldStore"), "No ads");
    const struct {
        const char* Name;
        const char* Title;
    } titles[] = {{"Coins6", "Vault of coins"},        {"Income2", "Income x2"},
                  {"Immortal7", "Immortality"},        {"NoAds", "No ads"},
                  {"RewardedVideoPass", "Space pass"}, {"Nothing", ""}};
    for (const auto& c : titles) {
        EXPECT_EQ(glossary->GetTitle(c.Name), c.Title) << c.Name;
    }
    // SetTitle replaces the title's localization key, not its text. A key without a translation
    // gives an empty string, so the raw key never reaches the screen.
    glossary->SetTitle("Coins1", "GUI/NoSuchKey");
    EXPECT_EQ(glossary->GetTitle("Coins1"), "") << "a missing key falls back to nothing";

    auto icons = world.Screens.Container.Resolve<StoreItemIconSpriteAtlas>();
    // Only aliased items take another's icon name. Without an alias the item's own name is used,
    // as for Coins1 below.
    EXPECT_EQ(icons->GetSpriteLastPathComponent("Tickets1"), "Tickets2") << "the old layout's alias";
    EXPECT_EQ(icons->GetSpriteLastPathComponent("Coins1"), "Coins1");
    auto rewards = world.Screens.Container.Resolve<StoreItemRewardIconSpriteAtlas>();
    // A reward's icon name is built from its kind: a booster or an item puts its own name before
    // the kind, and tickets use the kind alone. The booster's duration and the number of tickets
    // play no part.
    EXPECT_EQ(rewards->GetSpriteLastPathComponent(RewardSystem::BoosterReward(
                  "Income", ProjectUtils::Duration(1, ProjectUtils::Duration::TimeUnits::Days))),
              "IncomeBoosterReward");
    EXPECT_EQ(rewards->GetSpriteLastPathComponent(RewardSystem::ItemReward("Nobody")), "NobodyItemReward");
    EXPECT_EQ(rewards->GetSpriteLastPathComponent(RewardSystem::TicketsReward(3)), "TicketsReward");
}

// A catalogue with a single investment, FoodInvestment in the category Food. The name and the
// category differ, so the test can tell which of them the icon name comes from.
class OneInvestment final : public InvestmentsSystem::IInvestmentsLibrary {
public:
    bool HasInvestment(std::string_view name) const override { return name == "FoodInvestment"; }
    bool IsPremium(std::string_view) const override { return false; }
    std::vector<InvestmentsSystem::InvestmentListing> GetInvestments(
        std::string_view category) const override {
        if (category != "Food") {
            return {};
        }
        return {{"FoodInvestment", 5, false}};
    }
};

TEST(StoreItemTextsTest, AnInvestmentRewardsIconIsItsCategorysFromTheInvestmentsCatalogue) {
    // The other two collaborators are null, so the investments catalogue alone must settle the
    // name. FoodInvestment leads to its category, giving "Food" plus "ItemReward".
    const StoreItemRewardIconSpriteAtlas atlas(nullptr, std::make_shared<OneInvestment>(), nullptr);
    EXPECT_EQ(atlas.GetSpriteLastPathComponent(RewardSystem::ItemReward("FoodInvestment")), "FoodItemReward");
    EXPECT_EQ(atlas.GetSpriteLastPathComponent(RewardSystem::ItemReward("JobInvestment")),
              "JobInvestmentItemReward")
        << "a name neither catalogue knows stands for itself";
}

TEST(StoreItemTextsTest, AnIconNameThatIsNoPlainNameGivesNoSpriteAndOneLogLine) {
    int warnings = 0;
    // The listener holds a reference to the local counter, so it must be removed before the test
    // returns. The checks in between are EXPECT and not ASSERT, so a failed one still reaches the
    // removal.
    const auto listener = engine::Log::AddListener([&warnings](engine::LogType type, std::string_view) {
        warnings += type == engine::LogType::Warning ? 1 : 0;
    });
    IconSpriteFolder folder("Icons/Premium", nullptr);
    EXPECT_EQ(folder.Load("Coins1"), "Icons/Premium/Coins1");
    // A name must be a single path component: separators, an empty name and ".." are refused with
    // no path at all.
    for (const char* bad : {"../Secrets", "a/b", "", ".."}) {
        EXPECT_EQ(folder.Load(bad), std::nullopt) << bad;
    }
    // The second request for a name already refused gives nothing again but adds no warning: five
    // refusals in all, four log lines.
    EXPECT_EQ(folder.Load("../Secrets"), std::nullopt);
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(warnings, 4) << "once per name, however often a screen asks";
}

TEST(TicketsViewsTest, TheIconOfAnAmountIsThePackAtOrBelowItAndABadSectionGivesNone) {
    // The packs are listed as 25, 10 and 60 on purpose out of order, so the atlas cannot rely on
    // the library's order when it looks for an amount.
    const auto library =
        StoreItems::Testing::LibraryOf("T25,Tickets,25,t25,0.99\nT10,,10,t10,0.99\nT60,,60,t60,0.99\n");
    const auto atlas = TicketsRewardIconSpriteAtlas::Create(*library, nullptr);
    // Each pack covers the amounts from its own up to the next pack's: 25 to 59 give T25, and 60
    // or more give T60. Amounts below the smallest pack have none under them and take the
    // smallest, so 0 gives T10.
    const std::pair<std::uint32_t, const char*> cases[] = {{0, "T10"},  {24, "T10"}, {25, "T25"},
                                                           {59, "T25"}, {60, "T60"}, {1000, "T60"}};
    for (const auto& [count, name] : cases) {
        EXPECT_EQ(atlas->GetResourcesPath(count), std::string("Icons/Premium/") + name) << count;
    }
    // A library without tickets still gives an atlas, one that has no sprite for any amount, so
    // callers need not check the atlas for null.
    const auto empty =
        TicketsRewardIconSpriteAtlas::Create(*StoreItems::Testing::LibraryOf("C,Coins,5,c,0.99\n"), nullptr);
    EXPECT_EQ(empty->GetSprite(5), std::nullopt);
    // One item in the Tickets section whose reward is not tickets spoils the whole section: T1
    // alone would match the amount 5, but the coins item beside it leaves the atlas without icons.
    const StoreItems::Library mixedLibrary(std::vector<StoreItems::ItemPtr>{
        std::make_shared<StoreItems::Item>("T1", "Tickets", std::make_shared<RewardSystem::TicketsReward>(5),
                                           false),
        std::make_shared<StoreItems::Item>(
            "C", "Tickets", std::make_shared<RewardSystem::CoinsReward>(ProjectUtils::BigNumber(5)), false)});
    const auto mixed = TicketsRewardIconSpriteAtlas::Create(mixedLibrary, nullptr);
    EXPECT_EQ(mixed->GetSprite(5), std::nullopt);
}

}  // namespace
}  // namespace StoreView
