/*
 * Tests the investments from the table reader up to the installed whole. InvestmentsWorld runs the
 * real installer over a table held in memory and puts recording doubles where tickets and
 * analytics events leave the system. Tests grant items, pass months, load saves or begin a new
 * life, then read levels, income, welfare, tickets or texts from what the container resolves.
 * Loads and new lives have to go through the world's helpers, since these also call the post-save
 * handlers that bring payments, welfare and timers in line with the levels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/payments/IPaymentsList.h"
#include "core/payments/InvestmentsPayment.h"
#include "core/queries/IInvestmentsLibrary.h"
#include "core/scheduler/GameScheduler.h"
#include "core/scheduler/GameTimersDispatcher.h"
#include "core/welfare/IWelfareDynamic.h"
#include "di/Container.h"
#include "economy/investments/InvestmentRewards.h"
#include "economy/investments/InvestmentsActivator.h"
#include "economy/investments/InvestmentsCollection.h"
#include "economy/investments/InvestmentsEffects.h"
#include "economy/investments/InvestmentsInfoReader.h"
#include "economy/investments/InvestmentsInstaller.h"
#include "economy/investments/InvestmentsRemoteBalanceValidator.h"
#include "economy/investments/InvestmentsRewardFormatter.h"
#include "economy/investments/InvestmentsStateSaveHandler.h"
#include "economy/testing/RecordingReporters.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/testing/MemoryTextSource.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/VersionInfo.h"
#include "frame/save/testing/SaveTesting.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/TicketsReward.h"
#include "rewards/resolvers/IStateResolver.h"
#include "rewards/texts/IRewardFormatter.h"
#include "shell/testing/Texts.h"
#include "util/localization/Localization.h"

namespace InvestmentsSystem {
namespace {

using RewardSystem::ItemReward;

// Rows of each effect, one premium; "Gold" pays every 3 months.
constexpr const char* Table =
    "Name,Category,Type,Reward,Periods,Premium\n"
    "Salary,Job,Income,1000,1,False\n"
    "Vitamins,Food,Health,2,1,True\n"
    "Friends,Marital,Happiness,1,1,false\n"
    "Gold,Education,Tickets,5,3,\n"
    "Bond,Job,Income,40,2,False\n"
    "Bonds24,Education,Tickets,5,24,\n"
    "Bonds13,Education,Tickets,5,13,\n"
    "Yearly,Education,Tickets,7,12,\n";

// Counts the tickets every timer pays, as the reward consumer would hand them on.
class RecordingTickets final : public RewardSystem::RewardConsumerOf<RewardSystem::TicketsReward> {
public:
    // Keeps each payment as an entry of its own, so a test sees how many payments came as well as
    // their sizes.
    void Consume(const RewardSystem::TicketsReward& reward) override { Granted.push_back(reward.Count()); }
    std::vector<std::uint32_t> Granted;
};

// The installed investments with just the neighbours they need. The members are public, so a test
// can reach past the helpers.
class InvestmentsWorld {
public:
    explicit InvestmentsWorld(const std::string& table = Table, const std::string& version = "1.9.3") {
        auto tables = std::make_shared<engine::testing::MemoryTextSource>();
        // The same path that CreateLibrary asks for; under another key the catalogue would be
        // empty.
        tables->Set("Balance/Investments", table);
        Container.Bind<engine::Resources>().FromInstance(std::make_shared<engine::Resources>(tables));
        Container.Bind<SaveSystem::VersionInfo>().FromInstance(Version);
        Container.Bind<Statistics::IReporter>().FromInstance(Reporter);
        Container.Bind<Statistics::IAppsFlyerReporter>().FromInstance(AppsFlyer);
        Container.Bind<GameCore::GameScheduler>().AsSingle();
        Container.Bind<GameCore::GameTimersDispatcher>().AsSingle();
        // Bound beside the installer's own consumer: ticket rewards end here while item rewards go
        // to the investments.
        Container.Bind<RewardSystem::IRewardConsumer>().FromInstance(Tickets);
        Container.Bind<RewardSystem::RewardConsumer>()
            .FromMethod([](di::Container& c) {
                // Collects the consumers when it is first resolved, by which time the installer
                // below has added its own.
                return std::make_shared<RewardSystem::RewardConsumer>(
                    c.ResolveAll<RewardSystem::IRewardConsumer>());
            })
            .AsSingle();
        TheTexts.UseGameFormatters();
        Container.Bind<LocalizationUtils::Localization>().FromInstance(TheTexts.Localization);
        ProjectConfig::InvestmentsInstaller().InstallBindings(Container);
        const SaveSystem::Json versionSave{{"Version", version}};
        // Loads the version as a save would bring it. The save handler compares this value when it
        // loads, so "1.8.5" sends it down the path for old saves.
        Version->Load(SaveSystem::JsonReadValueContainer(versionSave));
        for (const auto& handler : Container.ResolveAll<SaveSystem::ISaveHandler>()) {
            // Each pass overwrites Save, so it is null if the last handler is of another type.
            // This works because the installer's save handler is the one bound here.
            Save = std::dynamic_pointer_cast<InvestmentsStateSaveHandler>(handler);
        }
        // Kept as one list, so NewLife and Load reach the same controllers.
        PostHandlers = Container.ResolveAll<SaveSystem::IPostSaveHandler>();
    }

    void Grant(const std::string& name, bool nonConsumable = false) {
        Container.Resolve<RewardSystem::RewardConsumer>()->Consume(ItemReward(name, nonConsumable));
    }
    std::uint32_t Level(const std::string& name) { return Collection()->GetLevel(name); }
    bool Marked(const std::string& name) {
        return Collection()->GetInvestment(name).HasNonConsumableUpgrade();
    }
    std::shared_ptr<InvestmentsCollection> Collection() { return Container.Resolve<InvestmentsCollection>(); }
    // The order matters: levels are reset first, then the counted months, and the handlers come
    // last because they rebuild the effects from the levels that remain.
    void NewLife() {
        Save->Restart({});
        Container.Resolve<GameCore::GameScheduler>()->Reset({});
        for (const auto& handler : PostHandlers) {
            handler->OnRestarted();
        }
    }
    // Restores the levels alone and then tells the controllers; without the second step income
    // would still follow the levels from before the load. The scheduler's months are not part of
    // it.
    void Load(const SaveSystem::Json& save) {
        SaveSystem::testing::LoadInto(*Save, save);
        for (const auto& handler : PostHandlers) {
            handler->OnLoaded();
        }
    }
    void PassMonths(std::uint32_t months) {
        // One month per report, so each month's payment is made by itself, as in play.
        for (std::uint32_t i = 0; i < months; ++i) {
            Container.Resolve<GameCore::GameScheduler>()->ReportPeriods(
                1, *Container.Resolve<GameCore::GameTimersDispatcher>());
        }
    }
    double Income() {
        for (const auto& list : Container.ResolveAll<PaymentsSystem::IPaymentsList>()) {
            return list->GetTotalValue().ToDouble();
        }
        // Reached only when no payments list is bound, which keeps that case apart from an empty
        // list's 0.
        return -1;
    }
    double PerMonth(GameCore::WelfareType type) {
        double sum = 0;
        for (const auto& dynamic : Container.ResolveAll<GameCore::IWelfareDynamic>()) {
            if (dynamic->Type() == type) {
                // Adds up the matching dynamics, so a second source of the same type would show in
                // the sum.
                sum += dynamic->GetPerMonthValue();
            }
        }
        return sum;
    }
    std::string Text(const RewardSystem::IReward& reward, std::string_view style) {
        for (const auto& formatter : Container.ResolveAll<RewardSystem::IRewardFormatter>()) {
            // The first formatter that accepts wins.
            if (formatter->Accept(reward, style)) {
                return formatter->Print(reward, style);
            }
        }
        // Differs from an empty text, which a formatter could return itself.
        return "(none)";
    }

    GameView::Testing::Texts TheTexts;
    di::Container Container;
    // The doubles have default initializers, so they exist before the constructor's body binds
    // them.
    std::shared_ptr<SaveSystem::VersionInfo> Version = std::make_shared<SaveSystem::VersionInfo>("1.9.3");
    std::shared_ptr<BusinessSystem::testing::RecordingReporter> Reporter =
        std::make_shared<BusinessSystem::testing::RecordingReporter>();
    std::shared_ptr<BusinessSystem::testing::RecordingAppsFlyer> AppsFlyer =
        std::make_shared<BusinessSystem::testing::RecordingAppsFlyer>();
    std::shared_ptr<RecordingTickets> Tickets = std::make_shared<RecordingTickets>();
    std::shared_ptr<InvestmentsStateSaveHandler> Save;
    std::vector<std::shared_ptr<SaveSystem::IPostSaveHandler>> PostHandlers;
};

std::vector<InvestmentInfoPtr> ReadTable(const std::string& text, bool* allRead = nullptr) {
    std::vector<InvestmentInfoPtr> rows;
    const bool ok = InvestmentsInfoReader(std::make_shared<ProjectUtils::CSVTable>(text, ',')).Read(rows);
    // The flag is optional: tests that look just at the rows leave it out.
    if (allRead) {
        *allRead = ok;
    }
    return rows;
}

// B takes Job, Tickets and 3 from A. C fails on its 0 periods, so its "Food" is not passed on and
// D gets Job again. E has an unknown type and the next row no name, which leaves A, B, D and F.
TEST(InvestmentsReaderTest, EmptyCellsTakeTheLastGoodRowsAndARowWithoutPeriodsIsSkipped) {
    bool allRead = true;
    const auto rows = ReadTable(
        "Name,Category,Type,Reward,Periods,Premium\n"
        "A,Job,Tickets,5,3,TRUE\n"
        "B,,,7,,\n"
        "C,Food,Health,2,0,\n"
        "D,,Health,3,,\n"
        "E,,Sometimes,3,1,\n"
        ",Job,Income,3,1,\n"
        "F,,Income, 12 ,x,false\n",
        &allRead);
    // Three rows failed, yet the good ones around them are still delivered.
    EXPECT_FALSE(allRead);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->Name, "A");
    EXPECT_TRUE(rows[0]->IsPremium);
    EXPECT_EQ(rows[1]->Category, "Job");
    EXPECT_EQ(rows[1]->Effect, EffectType::Tickets);
    EXPECT_EQ(rows[1]->PeriodsCount, 3u);
    // Premium is not inherited: A has TRUE, and B's empty cell means false.
    EXPECT_FALSE(rows[1]->IsPremium);
    EXPECT_EQ(rows[2]->Name, "D");
    EXPECT_EQ(rows[2]->Category, "Job");
    EXPECT_EQ(rows[2]->PeriodsCount, 3u);
    // The unreadable "x" in Periods does not fail this row, unlike the 0 in C.
    EXPECT_EQ(rows[3]->Name, "F");
    // The spaces around 12 in the cell are ignored.
    EXPECT_EQ(rows[3]->EffectValue, 12u);
    EXPECT_EQ(rows[3]->Effect, EffectType::Income);
}

// A has no type and no earlier row to take it from. B lacks periods, and A's 1 is no help because
// a failed row passes nothing on.
TEST(InvestmentsReaderTest, AFirstRowWithoutTypeOrPeriodsFails) {
    bool allRead = true;
    EXPECT_TRUE(
        ReadTable("Name,Category,Type,Reward,Periods\nA,Job,,5,1\nB,Job,Income,5,\n", &allRead).empty());
    EXPECT_FALSE(allRead);
    // A table with just its header has no row that could fail, so it counts as read whole. The
    // flag was false before, so this also shows that it is written.
    EXPECT_TRUE(ReadTable("Name,Category,Type,Reward,Periods\n", &allRead).empty());
    EXPECT_TRUE(allRead);
}

TEST(InvestmentsReaderTest, TheCatalogueIsTheBuiltInTableWhateverADownloadBrings) {
    auto builtIn = std::make_shared<engine::testing::MemoryTextSource>();
    builtIn->Set("Balance/Investments", Table);
    engine::Resources resources(builtIn);
    auto bundle = std::make_shared<engine::testing::MemoryTextSource>();
    bundle->Set("Balance/Investments", "Name,Category,Type,Reward,Periods\nOther,Job,Income,5,1\n");
    // A normal load would now find the download's row; the catalogue must still show the built-in
    // ones.
    resources.AddOverride(bundle);
    const auto library = ProjectConfig::InvestmentsInstaller::CreateLibrary(resources);
    EXPECT_TRUE(library->HasInvestment("Salary"));
    EXPECT_FALSE(library->HasInvestment("Other"));
    // Without any table the library is there but empty.
    EXPECT_TRUE(ProjectConfig::InvestmentsInstaller::CreateLibrary(
                    engine::Resources(std::make_shared<engine::testing::MemoryTextSource>()))
                    ->GetAll()
                    .empty());
}

TEST(InvestmentsReaderTest, TheBuiltInTableReadsWholeWithEveryEffectAndTheNamedPremiumRows) {
    const auto library =
        ProjectConfig::InvestmentsInstaller::CreateLibrary(engine::Resources(LIFESIM_DATA_DIR));
    const auto text = engine::Resources(LIFESIM_DATA_DIR).LoadBuiltInText("Balance/Investments");
    ASSERT_TRUE(text.has_value());
    // CreateLibrary leaves bad rows out with a mere warning, so the same text goes through the
    // validator, which fails on a single one.
    EXPECT_TRUE(InvestmentsRemoteBalanceValidator("Investments")
                    .Validate(std::make_shared<ProjectUtils::CSVTable>(*text, ',')));
    std::set<EffectType> effects;
    bool premium = false;
    for (const auto& row : library->GetAll()) {
        effects.insert(row->Effect);
        premium = premium || row->IsPremium;
        // Tickets come every 3 to 24 months, while the other effects work monthly. A longer period
        // on an income row would stop its payments, as "Bond" shows further down.
        if (row->Effect == EffectType::Tickets) {
            EXPECT_GE(row->PeriodsCount, 3u) << row->Name;
            EXPECT_LE(row->PeriodsCount, 24u) << row->Name;
        } else {
            EXPECT_EQ(row->PeriodsCount, 1u) << row->Name;
        }
    }
    // Comparing whole sets also catches a row whose effect is Unknown.
    EXPECT_EQ(effects, (std::set<EffectType>{EffectType::Income, EffectType::Health, EffectType::Happiness,
                                             EffectType::Tickets}));
    EXPECT_TRUE(premium);
    EXPECT_TRUE(library->IsPremium("AccommodationPremiumInvestment"));
    EXPECT_TRUE(library->IsPremium("ClothesPremiumInvestment"));
    for (const char* category :
         {"Job", "Education", "Food", "Accommodation", "Marital", "Clothes", "Transport"}) {
        // Each of these categories must have at least one row, or its listing would come back
        // empty.
        EXPECT_FALSE(library->GetInvestments(category).empty()) << category;
    }
}

TEST(InvestmentsTest, ConsumableLevelsAddUpAndOnlyOneNonConsumableLevelStaysForANewLife) {
    InvestmentsWorld world;
    world.Grant("Salary");
    world.Grant("Salary");
    EXPECT_EQ(world.Level("Salary"), 2u);
    // Adds a level and sets the mark: 2 + 1 = 3.
    world.Grant("Salary", true);
    EXPECT_EQ(world.Level("Salary"), 3u);
    EXPECT_TRUE(world.Marked("Salary"));
    // The mark is already there, so a second non-consumable grant adds nothing.
    world.Grant("Salary", true);
    EXPECT_EQ(world.Level("Salary"), 3u);
    world.NewLife();
    // Of the three levels the marked one stays; the two consumable ones end with the life.
    EXPECT_EQ(world.Level("Salary"), 1u);
}

TEST(InvestmentsTest, ANonConsumableFirstLevelSurvivesEveryNewLife) {
    InvestmentsWorld world;
    world.Grant("Gold", true);
    EXPECT_EQ(world.Level("Gold"), 1u);
    world.NewLife();
    EXPECT_EQ(world.Level("Gold"), 1u);
    // The consumable level comes on top of the kept one and is lost again at the next new life.
    world.Grant("Gold");
    EXPECT_EQ(world.Level("Gold"), 2u);
    world.NewLife();
    EXPECT_EQ(world.Level("Gold"), 1u);
}

// Under the upgradable rule an item is useless only if it is non-consumable and the mark is
// already set. A consumable one can still add a level.
TEST(InvestmentsTest, UsefulnessFollowsTheNonConsumableMarkAndAskingCreatesNothingSaved) {
    InvestmentsWorld world;
    const auto resolver = world.Container.Resolve<RewardSystem::IStateResolver>();
    EXPECT_FALSE(resolver->IsUseless(ItemReward("Gold", true)));
    world.Grant("Gold", true);
    EXPECT_TRUE(resolver->IsUseless(ItemReward("Gold", true)));
    EXPECT_FALSE(resolver->IsUseless(ItemReward("Gold")));
    EXPECT_FALSE(resolver->IsUseless(ItemReward("Never")));
    // Built by hand over the same collection, because the installer binds the other rule. Here
    // holding the item at all makes a further one useless.
    const SingleInvestmentStateResolver single(world.Collection());
    const RewardSystem::IStateResolver& singleRule = single;
    EXPECT_TRUE(singleRule.IsUseless(ItemReward("Gold")));
    EXPECT_FALSE(singleRule.IsUseless(ItemReward("Salary")));
    const auto save = SaveSystem::testing::SaveOf(*world.Save);
    // Asking about "Never" and "Salary" must leave no entry behind; the one saved is "Gold".
    EXPECT_EQ(save["Investments"]["Investments"].size(), 1u);
}

// The second "Gold" raises the entry it already has, so "Gold" keeps its place before "Meerkat".
// The events, in contrast, list each grant in turn.
TEST(InvestmentsTest, EveryItemRewardIsSavedUnderItsNameInTheOrderFirstSeen) {
    InvestmentsWorld world;
    world.Grant("Gold");
    // Has no row in the table, yet is held, saved and reported as "Free": the collection does not
    // ask the catalogue.
    world.Grant("Meerkat", true);
    world.Grant("Gold");
    const auto save = SaveSystem::testing::SaveOf(*world.Save);
    EXPECT_EQ(save["Investments"],
              (SaveSystem::Json{{"Investments",
                                 {{{"Name", "Gold"}, {"HasNonConsumableUpgrade", false}, {"Level", 2}},
                                  {{"Name", "Meerkat"}, {"HasNonConsumableUpgrade", true}, {"Level", 1}}}}}));
    EXPECT_EQ(world.Reporter->Lines,
              (std::vector<std::string>{"Invest type=Free item=Gold", "Invest type=Free item=Meerkat",
                                        "Invest type=Free item=Gold"}));
    world.Grant("Vitamins");
    // The table's Premium column decides, not the grant, which was a consumable one.
    EXPECT_EQ(world.Reporter->Lines.back(), "Invest type=IAP item=Vitamins");
    EXPECT_EQ(world.AppsFlyer->Lines.back(), "investition_buy investition_id=Vitamins");
}

TEST(InvestmentsTest, ASaveLoadsBackAndAnUnreadableRecordGivesNone) {
    InvestmentsWorld world;
    world.Load({{"Investments",
                 {{"Investments",
                   {{{"Name", "Salary"}, {"HasNonConsumableUpgrade", false}, {"Level", 3}},
                    {{"Name", "Gold"}, {"HasNonConsumableUpgrade", true}, {"Level", 0}}}}}}});
    EXPECT_EQ(world.Level("Salary"), 3u);
    // The record says level 0 with the mark set; a marked investment counts as at least one level.
    EXPECT_EQ(world.Level("Gold"), 1u);
    // 3 x 1000 from "Salary"; "Gold" pays tickets and adds no coins.
    EXPECT_DOUBLE_EQ(world.Income(), 3000);
    // Text in place of the list makes the record unreadable. The levels of the first load must not
    // survive it.
    world.Load({{"Investments", {{"Investments", "damaged"}}}});
    EXPECT_EQ(world.Level("Salary"), 0u);
    EXPECT_DOUBLE_EQ(world.Income(), 0);
    const SaveSystem::Json damaged{{"Investments", 5}};
    // A damaged record is no reason to refuse the save; it loads with no investments.
    EXPECT_TRUE(world.Save->CanLoad(SaveSystem::JsonReadValueContainer(damaged)));
}

// One level lies far above the limit and is cut down to it, the other is exactly at the limit and
// stays. Income then has to be the full product, not a wrapped one.
TEST(InvestmentsTest, ASavedLevelPastAnyLivesGrantsIsHeldToTheLargestLevel) {
    InvestmentsWorld world;
    world.Load({{"Investments",
                 {{"Investments",
                   {{{"Name", "Salary"}, {"HasNonConsumableUpgrade", false}, {"Level", 4'294'967'295u}},
                    {{"Name", "Gold"},
                     {"HasNonConsumableUpgrade", false},
                     {"Level", InvestmentItem::MaxLevel}}}}}}});
    EXPECT_EQ(world.Level("Salary"), InvestmentItem::MaxLevel);
    EXPECT_EQ(world.Level("Gold"), InvestmentItem::MaxLevel);
    // Multiplied as a double, so the expected value cannot overflow either.
    EXPECT_DOUBLE_EQ(world.Income(), 1000.0 * InvestmentItem::MaxLevel);
}

// Version 1.8.5 is older than 1.9.0, so the levels come from "Items". The record with "Gold" at
// level 4 is ignored, and "Job1.1" is skipped as it has no row.
TEST(InvestmentsTest, AnOldSaveRebuildsTheInvestmentsFromTheHeldItems) {
    InvestmentsWorld world(Table, "1.8.5");
    world.Load({{"Items", {{"Items", {"Vitamins", "Salary", "Job1.1"}}}},
                {"Investments", {{"Investments", {{{"Name", "Gold"}, {"Level", 4}}}}}}});
    EXPECT_EQ(world.Level("Vitamins"), 1u);
    // Its row is premium, so the rebuilt level is marked and would outlast a new life; "Salary"
    // gets no mark.
    EXPECT_TRUE(world.Marked("Vitamins"));
    EXPECT_EQ(world.Level("Salary"), 1u);
    EXPECT_FALSE(world.Marked("Salary"));
    EXPECT_EQ(world.Level("Job1.1"), 0u);
    EXPECT_EQ(world.Level("Gold"), 0u);
    EXPECT_EQ(SaveSystem::testing::SaveOf(*world.Save)["Investments"]["Investments"].size(), 2u);

    InvestmentsWorld none(Table, "1.8.5");
    // A save with no items at all must load as no investments.
    none.Load(SaveSystem::Json::object());
    EXPECT_TRUE(none.Collection()->GetAllActiveInvestments().empty());
}

// "Bond" brings no payment because its period is 2 months, and "Unknown" has no row. That leaves
// "Salary" with 3 x 1000.
TEST(InvestmentsTest, IncomeIsEffectTimesLevelInOnePaymentPerInvestment) {
    InvestmentsWorld world;
    for (int i = 0; i < 3; ++i) {
        world.Grant("Salary");
    }
    world.Grant("Bond");
    world.Grant("Unknown");
    EXPECT_DOUBLE_EQ(world.Income(), 3000);
    // A fourth level raises the payment that is already there, so the list still has one entry
    // below.
    world.Grant("Salary");
    EXPECT_DOUBLE_EQ(world.Income(), 4000);
    const auto list = world.Container.ResolveAll<PaymentsSystem::IPaymentsList>().front();
    ASSERT_EQ(list->GetPayments().size(), 1u);
    EXPECT_EQ(list->Category(), "Investment");
    EXPECT_EQ(list->Type(), PaymentsSystem::PaymentType::MonthlyIncome);
    // The pointer is borrowed from the list; do not use it after NewLife, which empties the list.
    const auto* payment =
        dynamic_cast<const PaymentsSystem::InvestmentsPayment*>(list->GetPayments()[0].get());
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->InvestmentCategory(), "Job");
    // One period of a monthly row is 30 days.
    EXPECT_EQ(payment->Period(), std::chrono::days(30));
    world.NewLife();
    EXPECT_DOUBLE_EQ(world.Income(), 0);
    EXPECT_TRUE(list->GetPayments().empty());
}

// Two levels of "Vitamins" at 2 each give 4 health, and one "Friends" gives 1 happiness, each
// counted under its own type.
TEST(InvestmentsTest, HealthAndHappinessAMonthFollowEveryLevel) {
    InvestmentsWorld world;
    world.Grant("Vitamins");
    world.Grant("Vitamins");
    world.Grant("Friends");
    EXPECT_DOUBLE_EQ(world.PerMonth(GameCore::WelfareType::Health), 4);
    EXPECT_DOUBLE_EQ(world.PerMonth(GameCore::WelfareType::Happiness), 1);
    world.NewLife();
    EXPECT_DOUBLE_EQ(world.PerMonth(GameCore::WelfareType::Health), 0);
}

// "Gold" pays 5 a level every 3 months: 2 x 5 = 10 at month 3. Two levels added after month 5
// count in full at month 6, so 4 x 5 = 20.
TEST(InvestmentsTest, TicketsPayEveryPeriodAtTheLevelOfThatMoment) {
    InvestmentsWorld world;
    world.Grant("Gold");
    world.Grant("Gold");
    world.PassMonths(2);
    EXPECT_TRUE(world.Tickets->Granted.empty());
    world.PassMonths(1);
    EXPECT_EQ(world.Tickets->Granted, (std::vector<std::uint32_t>{10}));
    world.PassMonths(2);
    world.Grant("Gold");
    world.Grant("Gold");
    world.PassMonths(1);
    EXPECT_EQ(world.Tickets->Granted, (std::vector<std::uint32_t>{10, 20}));

    // A saved count of months carries on after a load; the timer is attached again.
    world.PassMonths(1);
    // Taken one month into the third period, so two more months must bring the next payment.
    const auto months = world.Container.Resolve<GameCore::GameScheduler>()->GetState();
    world.Load(SaveSystem::testing::SaveOf(*world.Save));
    // Puts the counted months back into the scheduler. The load after it makes the controllers
    // attach their timers to the restored state.
    world.Container.Resolve<GameCore::GameScheduler>()->Reset(months);
    world.Load(SaveSystem::testing::SaveOf(*world.Save));
    world.PassMonths(2);
    // The last 20 comes at month 9. Had the count begun again at zero, it would still be missing
    // here.
    EXPECT_EQ(world.Tickets->Granted, (std::vector<std::uint32_t>{10, 20, 20}));
}

// Two months of the old life are dropped, so the first payment comes in the third month of the new
// one, at 1 x 5.
TEST(InvestmentsTest, AKeptTicketsLevelCountsItsMonthsFromZeroInANewLife) {
    InvestmentsWorld world;
    world.Grant("Gold", true);
    world.PassMonths(2);
    world.NewLife();
    world.PassMonths(2);
    EXPECT_TRUE(world.Tickets->Granted.empty());
    world.PassMonths(1);
    EXPECT_EQ(world.Tickets->Granted, (std::vector<std::uint32_t>{5}));
}

TEST(InvestmentsTest, RewardCounterGivesTicketsOnlyForTicketsRows) {
    const InvestmentsRewardCounter counter;
    const auto tickets = RewardSystem::RewardAs<RewardSystem::TicketsReward>(
        counter.GetReward(InvestmentInfo{"Gold", "Education", EffectType::Tickets, 5, 3, false}, 2, 3));
    ASSERT_NE(tickets, nullptr);
    // Reward, level and periods are multiplied: 5 x 2 x 3 = 30.
    EXPECT_EQ(tickets->Count(), 30u);
    // A row of another effect gives an empty reward, not null, so a caller can pass it on
    // unchecked.
    EXPECT_EQ(counter.GetReward(InvestmentInfo{"S", "Job", EffectType::Income, 5, 1, false}, 2, 1)->Kind(),
              "EmptyReward");
    // The first two factors make 1.6e19, which just fits 64 unsigned bits; times 7 it passes them.
    // The cap therefore has to hold at each multiplication, not only at the end.
    const auto many = RewardSystem::RewardAs<RewardSystem::TicketsReward>(
        counter.GetReward(InvestmentInfo{"Gold", "Education", EffectType::Tickets, 4'000'000'000u, 3, false},
                          4'000'000'000u, 7));
    ASSERT_NE(many, nullptr);
    EXPECT_EQ(many->Count(), 4'294'967'295u) << "the largest count rather than a wrapped one";
}

// Holds pointers and a view into string literals, which live as long as the program, so the cases
// can be copied freely.
struct TextCase {
    const char* Item;
    std::string_view Style;
    const char* Expected;
};

class InvestmentTextsTest : public ::testing::TestWithParam<TextCase> {};

// Untranslated keys print as they stand, so the chosen key and its arguments show.
TEST_P(InvestmentTextsTest, AnInvestmentRewardPrintsItsPeriodTextInTheAskedPlace) {
    engine::Log::SetConsoleEnabled(false);
    InvestmentsWorld world;
    // A check that does not end the test, so the log is switched on again even if it fails.
    EXPECT_EQ(world.Text(ItemReward(GetParam().Item), GetParam().Style), GetParam().Expected);
    engine::Log::SetConsoleEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, InvestmentTextsTest,
    ::testing::Values(TextCase{"Salary", "InvestmentInStore", "Formats/InvestmentInStoreRewardPerMonth"},
                      TextCase{"Yearly", "InvestmentInCore", "Formats/InvestmentInCoreRewardPerYear"},
                      TextCase{"Bonds24", "InvestmentInStore", "Formats/InvestmentInStoreRewardPerPeriod"},
                      TextCase{"Salary", "Store", "(none)"},
                      TextCase{"Meerkat", "InvestmentInStore", "(none)"}));

TEST(InvestmentValueTextsTest, EachEffectHasItsOwnSymbol) {
    GameView::Testing::Texts texts;
    texts.UseGameFormatters();
    InvestmentsRewardFormatter formatter(texts.Localization, "InStore");
    EXPECT_EQ(formatter.Print(EffectType::Health, 2), "❤ +2%");
    EXPECT_EQ(formatter.Print(EffectType::Happiness, 1), "☺ +1%");
    // An effect without a sign keeps the bare number.
    EXPECT_EQ(formatter.Print(EffectType::Unknown, 3), "+3");
    EXPECT_EQ(formatter.Print(EffectType::Income, 1000), "<sprite name=coin> +1000");
    EXPECT_EQ(formatter.Print(EffectType::Tickets, 5), "⊡ +5");
}

TEST(InvestmentValueTextsTest, ThePeriodIsInMonthsUnlessItIsWholeYears) {
    GameView::Testing::Texts texts;
    // With the game's texts loaded the keys turn into sentences, so the period itself can be
    // checked.
    texts.LoadGameTexts();
    texts.UseGameFormatters();
    const InvestmentsRewardFormatter store(texts.Localization, "InStore");
    EXPECT_EQ(store.Print(InvestmentInfo{"S", "Job", EffectType::Income, 1000, 1, false}),
              "<sprite name=coin> +1000 every month");
    EXPECT_EQ(store.Print(InvestmentInfo{"T", "Job", EffectType::Tickets, 5, 24, false}),
              "⊡ +5 every 2 years");
    // 13 is no multiple of 12, so it is not rounded to a year.
    EXPECT_EQ(store.Print(InvestmentInfo{"T", "Job", EffectType::Tickets, 5, 13, false}),
              "⊡ +5 every 13 months");
    const InvestmentsRewardFormatter core(texts.Localization, "InCore");
    // Exactly 12 uses the yearly sentence, which needs no number. The period is worded the same
    // way for any effect, here health.
    EXPECT_EQ(core.Print(InvestmentInfo{"T", "Job", EffectType::Health, 2, 12, false}), "❤ +2% a year");
}

}  // namespace
}  // namespace InvestmentsSystem
