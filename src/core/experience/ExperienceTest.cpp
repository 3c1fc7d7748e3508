/*
 * Tests the month counts, from the counter and its save record alone up to the joined core parts.
 * ExperienceWorld connects the item chain, calendar, day loop, reporter and save handlers through
 * shared objects. Taking or dropping an item goes by name into the chain, which updates the
 * schedule; RunTo lets the loop grant the months falling due, and the tests then read counts, held
 * items and updates. After a load or restart the record handlers must run before the post-save
 * handler, which rebuilds the schedule from what they leave. The last test lets the container
 * build the parts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/dismissal/FireSaveState.h"
#include "core/experience/Experience.h"
#include "core/experience/ExperienceComponent.h"
#include "core/experience/ExperienceReportSchedule.h"
#include "core/experience/ExperienceReportScheduleItemsProcessor.h"
#include "core/experience/ExperienceReportSchedulePostSaveHandler.h"
#include "core/experience/ExperienceReporter.h"
#include "core/experience/ExperienceReporterDecorator.h"
#include "core/experience/ExperienceSaveHandler.h"
#include "core/items/CoreItemsChainParts.h"
#include "core/items/Dependency.h"
#include "core/items/GameDate.h"
#include "core/items/IInventoryItem.h"
#include "core/items/ITemporalItem.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"
#include "core/items/ItemsSaveHandler.h"
#include "core/items/activation/ActivationTime.h"
#include "core/items/activation/ActivationTimeSaveHandler.h"
#include "core/items/activation/PrevPaymentInfo.h"
#include "core/items/processors/ItemsNameProcessor.h"
#include "core/items/testing/FakeCoreParts.h"
#include "core/loop/CalendarComponent.h"
#include "core/loop/CalendarSaveHandler.h"
#include "core/loop/GameDates.h"
#include "core/loop/GameLoop.h"
#include "di/Container.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/save/testing/SaveTesting.h"
#include "platform/testing/FakeClocks.h"

namespace GameCore {
namespace {

using SaveSystem::Json;
using SaveSystem::testing::LoadInto;
using SaveSystem::testing::SaveOf;

constexpr std::uint32_t Finished = Experience::FinishedPeriods;

GameDate D(int y, int m, int d) {
    return *GameDates::FromYmd(y, m, d);
}

TEST(ExperienceTest, CountsAddSaturateAndResetRemoves) {
    Experience experience;
    EXPECT_EQ(experience.GetPeriods("Job1.1"), 0u);
    experience.ReportItem("Job1.1", 2);
    experience.ReportItem("Job1.1", 3);
    EXPECT_EQ(experience.GetPeriods("Job1.1"), 5u);
    experience.ReportItem("Education1", Finished - 1);
    // Plain 32-bit addition would wrap here: 4294967294 plus 7 gives 5. The count has to stop at
    // the finished mark instead.
    experience.ReportItem("Education1", 7);
    EXPECT_EQ(experience.GetPeriods("Education1"), Finished);
    experience.ReportItem("Education1", Finished);
    EXPECT_EQ(experience.GetPeriods("Education1"), Finished);

    experience.ResetItem("Food1", 4);
    experience.ResetItem("Job1.1", 0);
    // Job1.1 had 5 months and is gone after its reset to 0, so a count of zero is the same as
    // having no entry.
    EXPECT_EQ(experience.GetAllItems(),
              (std::vector<Experience::Item>{{"Education1", Finished}, {"Food1", 4}}));
    experience.Clear();
    EXPECT_TRUE(experience.GetAllItems().empty());
}

TEST(ExperienceSaveHandlerTest, RecordLoadAndNewLife) {
    auto experience = std::make_shared<Experience>();
    ExperienceSaveHandler handler(experience);
    experience->ReportItem("Job1.1", 14);
    experience->ResetItem("Education1", Finished);
    // Job1.1 was counted first, yet Education1 is written first: the entries come in name order,
    // which keeps the saved text comparable.
    EXPECT_EQ(SaveOf(handler).dump(),
              R"({"Experience":{"Experience":[{"Name":"Education1","Periods":4294967295},)"
              R"({"Name":"Job1.1","Periods":14}]}})");

    // Loading replaces what was there; 0 months store nothing; the finished mark stays.
    experience->ReportItem("Food1", 3);
    LoadInto(handler,
             Json::parse(R"({"Experience":{"Experience":[{"Name":"Job2.1","Periods":0},)"
                         R"({"Name":"Education1","Periods":4294967295},{"Name":"Job1.1","Periods":2}]}})"));
    EXPECT_EQ(experience->GetAllItems(),
              (std::vector<Experience::Item>{{"Education1", Finished}, {"Job1.1", 2}}));

    // An object without the Experience record stands for a save that has none, and it must empty
    // the counts too.
    LoadInto(handler, Json::object());
    EXPECT_TRUE(experience->GetAllItems().empty());

    experience->ReportItem("Job1.1", 1);
    SaveSystem::RestartSettings bankruptcy;
    bankruptcy.Bankrupt = true;
    handler.Restart(bankruptcy);
    EXPECT_TRUE(experience->GetAllItems().empty());
}

// Keeps the loop from ending the game, so that RunTo can reach its date.
class NeverOver final : public GameLoop::IGameOver {
public:
    bool IsGameFinished() const override { return false; }
};

// Counts the updates it receives. With ReadsExperience off it follows only the Anything scope,
// like a screen that shows no months.
class CountingObserver final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    void OnUpdate() override { ++Count; }
    bool Follows(ProjectUtils::UpdateScope scope) const override {
        return scope == ProjectUtils::UpdateScope::Anything || ReadsExperience;
    }
    int Count = 0;
    bool ReadsExperience = true;
};

// The core parts experience works with, composed as the core root does: the item chain with its
// schedule step, the calendar and the experience component in the day loop, and the save
// handlers of the records the schedule is rebuilt from.
class ExperienceWorld {
public:
    // The members are complete when this body runs. The date is set before OnRestarted, because
    // the rebuild starts the schedule's month from the calendar's current date.
    explicit ExperienceWorld(GameDate today) {
        Dates->Set(today, today);
        AddCoreItemsProcessors(
            Root,
            CoreItemsChainParts{Held, Coins, TheExperience, Dependency, Times, PrevPayments,
                                std::make_shared<ExperienceReportScheduleItemsProcessor>(Schedule, Dates)});
        Loop->AddComponent(std::make_shared<CalendarComponent>());
        // The component gets the plain Reporter, which posts nothing itself, together with the
        // dispatcher. The updates counted while the loop runs are therefore the component's own.
        Loop->AddComponent(std::make_shared<ExperienceComponent>(Schedule, Reporter, Dispatcher));
        Dispatcher->AddObserver(&Updates, 0);
        PostSave.OnRestarted();
    }

    // Updates is declared after Dispatcher and so is destroyed before it. It is unregistered
    // first, because the dispatcher was given only its address.
    ~ExperienceWorld() { Dispatcher->RemoveObserver(&Updates); }

    void Take(const std::string& name) { Names.Activate(name); }
    void Drop(const std::string& name) { Names.Deactivate(name); }
    // Does nothing when the date is today or earlier, so a test can only move forward.
    void RunTo(GameDate date) {
        while (Dates->GetCurrentDate() < date) {
            Loop->UpdateComponents();
        }
    }
    std::uint32_t Months(const std::string& name) const { return TheExperience->GetPeriods(name); }

    Json Save() {
        SaveSystem::JsonWriteValueContainer container;
        for (const auto& handler : Handlers) {
            handler->Save(container);
        }
        return container.GetRoot();
    }

    void Load(const Json& save) {
        const SaveSystem::JsonReadValueContainer container(save);
        for (const auto& handler : Handlers) {
            handler->Load(container);
        }
        // Comes after every handler: the rebuild reads the calendar, the held items and the
        // activation times that they have just restored.
        PostSave.OnLoaded();
    }

    // The members below are initialized in the order of their declaration, and later ones use
    // earlier ones: Reporter needs Root, TheExperience and Held, and PostSave needs Schedule,
    // Times, Held and Dates. Moving one above what it uses would hand it a pointer that is not yet
    // constructed.
    Testing::SmallCatalogue Catalogue;
    std::shared_ptr<ItemsFactory> Factory =
        ItemsFactory::CreateDefault(Catalogue.Inventory, Catalogue.Jobs, Catalogue.Education);
    std::shared_ptr<Calendar> Dates = std::make_shared<Calendar>();
    std::shared_ptr<Inventory> Held = std::make_shared<Inventory>();
    std::shared_ptr<Testing::FakeBalance> Coins = std::make_shared<Testing::FakeBalance>(100000);
    std::shared_ptr<Experience> TheExperience = std::make_shared<Experience>();
    std::shared_ptr<Testing::FakeDependencySet> Dependency = std::make_shared<Testing::FakeDependencySet>();
    std::shared_ptr<ActivationTime> Times = std::make_shared<ActivationTime>(Dates);
    std::shared_ptr<PrevPaymentInfo> PrevPayments = std::make_shared<PrevPaymentInfo>(Dates);
    std::shared_ptr<ExperienceReportSchedule> Schedule = std::make_shared<ExperienceReportSchedule>();
    std::shared_ptr<SelectiveItemsProcessor> Root = std::make_shared<SelectiveItemsProcessor>();
    ItemsNameProcessor Names{Factory, Root};
    std::shared_ptr<ExperienceReporter> Reporter =
        std::make_shared<ExperienceReporter>(Root, TheExperience, Held);
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    CountingObserver Updates;
    std::shared_ptr<GameLoop> Loop = std::make_shared<GameLoop>(Dates, std::make_shared<NeverOver>());
    ExperienceReportSchedulePostSaveHandler PostSave{Schedule, Times, Held, Dates};
    // Save and Load walk this list in order. The schedule has no handler in it, which is why
    // PostSave has to follow.
    std::vector<std::shared_ptr<SaveSystem::ISaveHandler>> Handlers{
        std::make_shared<CalendarSaveHandler>(Dates, std::make_shared<platform::testing::FakeLocalClock>()),
        std::make_shared<ExperienceSaveHandler>(TheExperience),
        std::make_shared<ItemsSaveHandler>(Held, Dependency, Factory, Root),
        std::make_shared<ActivationTimeSaveHandler>(Times, Held, PrevPayments)};
};

TEST(ExperienceWorldTest, MonthsOfAJobAndAFoodItemByDate) {
    ExperienceWorld world(D(2023, 3, 1));
    world.RunTo(D(2023, 3, 10));
    world.Take("Job1.1");
    world.RunTo(D(2023, 3, 31));
    world.Take("Food1");

    struct Case {
        GameDate Date;
        std::uint32_t Job;
        std::uint32_t Food;
    };
    // The job, taken on 10 March, gains on the 10th from April on and has 12 months a year later.
    // The food, taken on 31 March, gets its April month on 1 May and its May month on 31 May. By
    // 10 March 2024 it has the months April to February, which makes 11.
    const Case cases[] = {
        {D(2023, 4, 9), 0, 0},  {D(2023, 4, 10), 1, 0}, {D(2023, 4, 30), 1, 0},   {D(2023, 5, 1), 1, 1},
        {D(2023, 5, 10), 2, 1}, {D(2023, 5, 31), 2, 2}, {D(2024, 3, 10), 12, 11},
    };
    // The cases share one world, so their dates must rise.
    for (const Case& c : cases) {
        world.RunTo(c.Date);
        SCOPED_TRACE(GameDates::Month(c.Date) * 100 + GameDates::Day(c.Date));
        EXPECT_EQ(world.Months("Job1.1"), c.Job);
        EXPECT_EQ(world.Months("Food1"), c.Food);
    }
}

TEST(ExperienceWorldTest, ACourseBecomesItsCompletedItemWhenItsMonthsAreDone) {
    ExperienceWorld world(D(2023, 1, 1));
    world.RunTo(D(2023, 1, 5));
    world.Take("Education1");  // six months
    world.RunTo(D(2023, 7, 4));
    // Taken on 5 January, the course has gained on the 5th of February, March, April, May and
    // June. The sixth month is due on 5 July, one day ahead.
    EXPECT_EQ(world.Months("Education1"), 5u);
    EXPECT_TRUE(std::dynamic_pointer_cast<const ITemporalItem>(world.Held->GetItem("Education1")));

    const int updates = world.Updates.Count;
    world.RunTo(D(2023, 7, 5));
    // The last month changes both the count and the held item, yet the day gives a single update.
    EXPECT_EQ(world.Updates.Count, updates + 1);
    EXPECT_EQ(world.Months("Education1"), Finished);
    const auto held = world.Held->GetItem("Education1");
    ASSERT_TRUE(held);
    // The name is unchanged, but the item held under it is no longer a temporal one.
    EXPECT_FALSE(std::dynamic_pointer_cast<const ITemporalItem>(held));
    EXPECT_EQ(held->Level(), 1u);
    // Completing sends the course through the chain again, which dates the item anew. The schedule
    // keeps the name it already has.
    EXPECT_EQ(world.Times->GetActivationTime("Education1"), D(2023, 7, 5));
    EXPECT_TRUE(world.Schedule->Contains("Education1"));

    // The completed item keeps its entry and its mark.
    world.RunTo(D(2023, 9, 30));
    // The name still falls due on 5 August and 5 September; the count is already at its highest
    // value and stays there.
    EXPECT_EQ(world.Months("Education1"), Finished);
    EXPECT_TRUE(world.Held->GetItem("Education1"));
}

// The screens re-read the model on every update: a day whose only month is a finished course's
// gives none, a day with a job's month gives one.
TEST(ExperienceWorldTest, OnlyADayThatChangesACountUpdatesTheScreens) {
    ExperienceWorld world(D(2023, 1, 1));
    world.RunTo(D(2023, 1, 5));
    world.Take("Education1");
    world.RunTo(D(2023, 7, 6));
    ASSERT_EQ(world.Months("Education1"), Finished);
    // Taken one day after the course was completed, so that the two due days differ and their
    // updates can be told apart.
    world.Take("Job1.1");  // due on the 6th, the finished course on the 5th

    const int updates = world.Updates.Count;
    world.RunTo(D(2023, 8, 5));
    // The completed course was due on 5 August, but its count could not rise, so no update was
    // posted.
    EXPECT_EQ(world.Updates.Count, updates);
    world.RunTo(D(2023, 8, 6));
    EXPECT_EQ(world.Updates.Count, updates + 1);
    EXPECT_EQ(world.Months("Job1.1"), 1u);
}

// A month is posted as experience alone, for the screens that read it; a course's last month
// swaps the held item, which every screen may show.
TEST(ExperienceWorldTest, ACoursesLastMonthIsPostedAsAnythingAndOtherMonthsAsExperience) {
    ExperienceWorld world(D(2023, 1, 1));
    // Stands for a screen that does not read experience; Updates sees both kinds of update.
    CountingObserver others;
    others.ReadsExperience = false;
    world.Dispatcher->AddObserver(&others, 0);
    world.RunTo(D(2023, 1, 5));
    world.Take("Education1");  // six months
    world.RunTo(D(2023, 7, 4));
    const int updates = world.Updates.Count;
    const int seen = others.Count;
    // Makes sure that the five earlier months did post updates; otherwise the comparisons below
    // would prove little.
    ASSERT_GT(updates, 0);
    world.RunTo(D(2023, 7, 5));
    EXPECT_EQ(world.Updates.Count, updates + 1);
    EXPECT_EQ(others.Count, seen + 1) << "the completion reaches every screen";
    EXPECT_EQ(world.Months("Education1"), Finished);

    world.Take("Job1.1");
    const int before = others.Count;
    world.RunTo(D(2023, 8, 31));
    EXPECT_EQ(world.Months("Job1.1"), 1u);
    EXPECT_EQ(others.Count, before) << "a job's month is experience alone";
    // The observer is a local declared after the world and is destroyed before it, so it must be
    // taken off the dispatcher here.
    world.Dispatcher->RemoveObserver(&others);
}

TEST(ExperienceWorldTest, SpeedingUpACourseFinishesItAtOnceWithOneUpdate) {
    ExperienceWorld world(D(2023, 1, 1));
    world.Take("Education1");
    world.RunTo(D(2023, 3, 1));
    // Taken on 1 January, the course gained its months on 1 February and 1 March.
    ASSERT_EQ(world.Months("Education1"), 2u);

    ExperienceReporterDecorator bound(world.Reporter, world.Dispatcher);
    const int updates = world.Updates.Count;
    // Grants the 4 months still lacking, 6 minus 2. The count reaches the duration within one
    // report, so the course is completed there and the decorator posts once.
    bound.ReportItem("Education1", 6 - bound.GetPeriods("Education1"));
    EXPECT_EQ(world.Updates.Count, updates + 1);
    EXPECT_EQ(world.Months("Education1"), Finished);
    EXPECT_FALSE(std::dynamic_pointer_cast<const ITemporalItem>(world.Held->GetItem("Education1")));

    // Finish does nothing to a finished course, nor to names that are not courses in progress.
    world.Reporter->Finish("Education1");
    // Job1.1 is not held, so the lookup gives null and no count is created for it.
    world.Reporter->Finish("Job1.1");
    EXPECT_EQ(world.Months("Job1.1"), 0u);
    world.Take("Education2");
    // The course was only just taken and has no months. Finish does not wait for the duration but
    // sets the finished mark at once.
    world.Reporter->Finish("Education2");
    EXPECT_EQ(world.Months("Education2"), Finished);
}

TEST(ExperienceWorldTest, ReportsForItemsThatAreNotHeldStillCount) {
    ExperienceWorld world(D(2023, 1, 1));
    // With nothing held under the name there is no course to complete; the months are simply
    // added.
    world.Reporter->ReportItem("Job3.1", 4);
    EXPECT_EQ(world.Months("Job3.1"), 4u);
    EXPECT_FALSE(world.Held->HasItem("Job3.1"));
}

TEST(ExperienceWorldTest, ADroppedJobStopsGainingAndCountsAgainFromItsNewDate) {
    ExperienceWorld world(D(2023, 1, 1));
    world.RunTo(D(2023, 1, 10));
    world.Take("Job1.1");
    world.RunTo(D(2023, 2, 15));
    world.Drop("Job1.1");
    world.RunTo(D(2023, 3, 20));
    // The one month came on 10 February. The job was dropped on the 15th, so 10 March gave
    // nothing, and dropping it did not erase what it had.
    EXPECT_EQ(world.Months("Job1.1"), 1u);
    // Taken again on 20 March, it is now due on the 20th instead of the 10th, and the new month is
    // added to the old one.
    world.Take("Job1.1");
    world.RunTo(D(2023, 4, 19));
    EXPECT_EQ(world.Months("Job1.1"), 1u);
    world.RunTo(D(2023, 4, 20));
    EXPECT_EQ(world.Months("Job1.1"), 2u);
}

// Saved on a day, loaded into a fresh core, then run on: every count matches a run that never
// stopped. The save days are report days of the held items, the day after, and a month's first
// that also gives the month before to an item of the 31st.
struct ReloadCase {
    const char* Title;
    GameDate SaveDay;
};

void PrintTo(const ReloadCase& c, std::ostream* out) {
    *out << c.Title;
}

class ExperienceReloadTest : public testing::TestWithParam<ReloadCase> {};

// Compares a world that runs on with one that loads its save and then runs over the same dates. A
// month granted twice or lost after the load would make the two lists of counts differ.
TEST_P(ExperienceReloadTest, AReloadCountsNoMonthTwice) {
    const GameDate saveDay = GetParam().SaveDay;
    ExperienceWorld uninterrupted(D(2023, 1, 1));
    uninterrupted.RunTo(D(2023, 1, 10));
    uninterrupted.Take("Job1.1");
    uninterrupted.Take("Education2");  // twelve months
    uninterrupted.RunTo(D(2023, 1, 31));
    uninterrupted.Take("Food1");
    uninterrupted.RunTo(D(2023, 2, 1));
    uninterrupted.Take("Transport1");

    uninterrupted.RunTo(saveDay);
    // The save day's reports have already run. Saved on 10 April, Job1.1 has its months of
    // February, March and April, and after the load its next one must wait for 10 May.
    const Json save = uninterrupted.Save();
    // Starts on an unrelated date, so that the calendar and the schedule can match only through
    // the load.
    ExperienceWorld reloaded(D(2020, 6, 15));
    reloaded.Load(save);
    ASSERT_EQ(reloaded.Dates->GetCurrentDate(), saveDay);
    ASSERT_EQ(reloaded.TheExperience->GetAllItems(), uninterrupted.TheExperience->GetAllItems());

    for (GameDate until : {D(2023, 5, 31), D(2023, 6, 1), D(2023, 12, 31), D(2024, 1, 10), D(2024, 3, 1)}) {
        // Dates up to the save day are skipped, as neither world can go back to them. For a save
        // on 10 January 2024 only 1 March 2024 remains.
        if (until <= saveDay) {
            continue;
        }
        uninterrupted.RunTo(until);
        reloaded.RunTo(until);
        SCOPED_TRACE(GameDates::Year(until) * 10000 + GameDates::Month(until) * 100 + GameDates::Day(until));
        EXPECT_EQ(reloaded.TheExperience->GetAllItems(), uninterrupted.TheExperience->GetAllItems());
    }
    // Counted from the dates they were taken on.
    EXPECT_EQ(uninterrupted.Months("Job1.1"), 13u);
    EXPECT_EQ(uninterrupted.Months("Education2"), Finished);
    // Food1, taken on 31 January 2023, gains for February 2023 to February 2024. February has no
    // 31st in either year, so both the first and the thirteenth month arrive on a 1 March.
    EXPECT_EQ(uninterrupted.Months("Food1"), 13u);
    // Transport1, taken on 1 February 2023, gains on each first from March 2023 to March 2024,
    // which also makes 13.
    EXPECT_EQ(uninterrupted.Months("Transport1"), 13u);
    EXPECT_TRUE(reloaded.Held->GetItem("Education2"));
    EXPECT_FALSE(std::dynamic_pointer_cast<const ITemporalItem>(reloaded.Held->GetItem("Education2")));
}

INSTANTIATE_TEST_SUITE_P(Days, ExperienceReloadTest,
                         testing::Values(ReloadCase{"OnTheJobsDay", D(2023, 4, 10)},
                                         ReloadCase{"TheDayAfter", D(2023, 4, 11)},
                                         ReloadCase{"OnAFirstWithLeftovers", D(2023, 5, 1)},
                                         ReloadCase{"OnTheLastOfAMonth", D(2023, 5, 31)},
                                         ReloadCase{"OnTheCoursesLastDay", D(2024, 1, 10)},
                                         ReloadCase{"OnTheDayAnItemWasTaken", D(2023, 2, 1)}),
                         [](const testing::TestParamInfo<ReloadCase>& info) {
                             // The title becomes part of the test's name, so titles must be unique
                             // and use only letters, digits or underscores.
                             return std::string(info.param.Title);
                         });

TEST(ExperienceWorldTest, ANewLifeStartsWithAnEmptySchedule) {
    ExperienceWorld world(D(2023, 1, 1));
    world.Take("Job1.1");
    // Gives the job months directly, so that the restart has a count to remove.
    world.TheExperience->ReportItem("Job1.1", 3);
    for (const auto& handler : world.Handlers) {
        handler->Restart({});
    }
    // Called only after the handlers have restarted, because the rebuild schedules whatever is
    // still held at this point.
    world.PostSave.OnRestarted();
    EXPECT_TRUE(world.Schedule->Items().empty());
    EXPECT_EQ(world.Months("Job1.1"), 0u);
}

// Bound as the core's game installer binds them.
TEST(ExperienceBindingsTest, TheContainerBuildsEveryPart) {
    auto calendar = std::make_shared<Calendar>();
    calendar->Set(D(2023, 3, 20), D(2023, 3, 20));
    auto held = std::make_shared<Inventory>();
    auto times = std::make_shared<ActivationTime>(calendar);
    Testing::SmallCatalogue catalogue;
    const auto factory =
        ItemsFactory::CreateDefault(catalogue.Inventory, catalogue.Jobs, catalogue.Education);
    // Adds the job without going through the chain, so nothing has scheduled it before OnLoaded
    // runs below.
    held->AddItem(std::dynamic_pointer_cast<const IInventoryItem>(factory->Create("Job1.1")));
    times->SetActivationTime("Job1.1", D(2022, 8, 5));

    di::Container container;
    container.Bind<Calendar>().FromInstance(calendar);
    container.Bind<Inventory>().FromInstance(held);
    container.Bind<ActivationTime>().FromInstance(times);
    container.BindInterfacesAndSelfTo<Experience>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<ExperienceSaveHandler>().AsSingle();
    container.Bind<ExperienceReportSchedule>().AsSingle();
    container.Bind<SaveSystem::IPostSaveHandler>().To<ExperienceReportSchedulePostSaveHandler>().AsSingle();

    // Reported through the interface and read back through the class: both bindings must lead to
    // the same object.
    container.Resolve<IExperience>()->ReportItem("Job1.1", 2);
    EXPECT_EQ(container.Resolve<Experience>()->GetPeriods("Job1.1"), 2u);
    // Loading an empty save clears the counts. That the resolved Experience shows this proves that
    // the save handler was built around the same object.
    LoadInto(*container.Resolve<SaveSystem::ISaveHandler>(), Json::object());
    EXPECT_EQ(container.Resolve<Experience>()->GetPeriods("Job1.1"), 0u);

    container.Resolve<SaveSystem::IPostSaveHandler>()->OnLoaded();
    const auto& items = container.Resolve<ExperienceReportSchedule>()->Items();
    ASSERT_EQ(items.size(), 1u);
    // The day comes from the activation date, 5 August 2022, and not from the calendar's 20 March.
    EXPECT_EQ(items[0].Day, 5);
}

}  // namespace
}  // namespace GameCore
