/*
 * Runs the balance, calendar and welfare save handlers together against one JSON save. The fixture
 * owns the live objects and hands them to the handlers, so a test changes an object, calls Save,
 * Load or Restart on all three handlers, and reads the result back from the same objects. A fake
 * local clock fixes today's date, which makes the dates of a new life predictable.
 */
#include <gtest/gtest.h>

#include "core/dismissal/FireSaveState.h"
#include "core/items/GameDate.h"
#include "core/loop/CalendarSaveHandler.h"
#include "core/loop/GameDates.h"
#include "core/money/BalanceSaveHandler.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/SettingsReader.h"
#include "core/welfare/WelfareGroup.h"
#include "core/welfare/WelfareSaveHandler.h"
#include "frame/save/ValueContainers.h"
#include "platform/testing/FakeClocks.h"

namespace GameCore {
namespace {

using ProjectUtils::BigNumber;
using SaveSystem::Json;

// The result is dereferenced unchecked, so the three numbers must form a real date.
GameDate D(int y, int m, int d) {
    return *GameDates::FromYmd(y, m, d);
}

// The balance, calendar and welfare records of the core, as one save.
class CoreSaveRecordsTest : public ::testing::Test {
protected:
    // One minute before midnight: the calendar takes only the date part, so today is still 17 May
    // 2024.
    CoreSaveRecordsTest() { localClock->SetLocal({2024, 5, 17, 23, 59, 0}); }

    // The handlers write into one shared container, each under its own key, which gives a single
    // JSON root to compare.
    Json Save() {
        SaveSystem::JsonWriteValueContainer container;
        for (SaveSystem::ISaveHandler* handler : Handlers()) {
            handler->Save(container);
        }
        return container.GetRoot();
    }
    void Load(const Json& save) {
        for (SaveSystem::ISaveHandler* handler : Handlers()) {
            handler->Load(SaveSystem::JsonReadValueContainer(save));
        }
    }
    // With both flags false this is a normal new life.
    void Restart(bool hardMode, bool bankrupt) {
        SaveSystem::RestartSettings settings;
        settings.HardMode = hardMode;
        settings.Bankrupt = bankrupt;
        for (SaveSystem::ISaveHandler* handler : Handlers()) {
            handler->Restart(settings);
        }
    }
    std::vector<SaveSystem::ISaveHandler*> Handlers() {
        return {&balanceHandler, &calendarHandler, &welfareHandler};
    }

    // Members are initialised in the order of declaration, so these shared objects must stay above
    // the handlers built from them. The period lists are empty because no test here lets days
    // pass.
    std::shared_ptr<SettingsReader> settings = std::make_shared<SettingsReader>(
        std::vector<WelfareDecay::Period>{}, std::vector<WelfareDecay::Period>{},
        std::vector<WelfareDecay::Period>{});
    std::shared_ptr<platform::testing::FakeLocalClock> localClock =
        std::make_shared<platform::testing::FakeLocalClock>();
    std::shared_ptr<Balance> balance = std::make_shared<Balance>();
    std::shared_ptr<Calendar> calendar = std::make_shared<Calendar>();
    std::shared_ptr<LifeTime> life = std::make_shared<LifeTime>();
    WelfareGroup welfare;
    BalanceSaveHandler balanceHandler{balance, settings, std::make_shared<ProjectUtils::BequestSettings>()};
    CalendarSaveHandler calendarHandler{calendar, localClock};
    WelfareSaveHandler welfareHandler{life, welfare.Health(), welfare.Happiness(), settings};
};

TEST_F(CoreSaveRecordsTest, AnEmptySaveGivesTheStartValues) {
    // No handler finds its record, so each one falls back to its start values, and the calendar
    // asks the fake clock.
    Load(Json::object());
    EXPECT_EQ(balance->Value(), BigNumber(500));
    EXPECT_EQ(calendar->GetStartDate(), D(2024, 5, 17));
    EXPECT_EQ(calendar->GetCurrentDate(), D(2024, 5, 17));
    EXPECT_EQ(life->Age(), 17u);
    EXPECT_DOUBLE_EQ(life->GetLifeEnergy(), 996.0);
    EXPECT_DOUBLE_EQ(welfare.Health()->Value(), 100.0);
    EXPECT_DOUBLE_EQ(welfare.Happiness()->Value(), 100.0);
}

TEST_F(CoreSaveRecordsTest, RecordsRoundTripInTheirFormat) {
    balance->Set(BigNumber(1234.5));
    calendar->Set(D(2021, 4, 3), D(2023, 6, 9));
    life->Set(19, 970.25);
    welfare.Health()->Set(55.5);
    welfare.Happiness()->Set(80);
    const Json saved = Save();
    // The literal text pins the key names and the nesting, so renaming a saved field fails here
    // even if the round trip still works.
    EXPECT_EQ(saved, Json::parse(R"({"Balance":{"Value":{"Value":1234.5}},
        "Calendar":{"StartDate":{"Day":3,"Month":4,"Year":2021},"CurrentDate":{"Day":9,"Month":6,"Year":2023}},
        "Welfare":{"Health":55.5,"Happiness":80.0,"Age":19,"LifeEnergy":970.25}})"));

    // The restart first replaces the saved dates with today, so the equality below shows that Load
    // brought them back.
    Restart(false, false);
    Load(saved);
    EXPECT_EQ(Save(), saved);
}

TEST_F(CoreSaveRecordsTest, DamagedValuesAreClampedOrIgnored) {
    // Numbers out of range are clamped one by one: -5 coins become 0, health 150 becomes 100 and
    // happiness -3 becomes 0. The calendar is dropped as a whole, because 31 February makes its
    // valid current date useless too.
    Load(Json::parse(R"({"Balance":{"Value":{"Value":-5}},
        "Calendar":{"StartDate":{"Day":31,"Month":2,"Year":2021},"CurrentDate":{"Day":9,"Month":6,"Year":2023}},
        "Welfare":{"Health":150,"Happiness":-3,"Age":30,"LifeEnergy":12}})"));
    EXPECT_EQ(balance->Value(), BigNumber(0));
    EXPECT_EQ(calendar->GetStartDate(), D(2024, 5, 17));  // no real date: as a missing record
    EXPECT_DOUBLE_EQ(welfare.Health()->Value(), 100.0);
    EXPECT_DOUBLE_EQ(welfare.Happiness()->Value(), 0.0);
    // Both dates are real this time, but the start is a year after the current date.
    Load(Json::parse(
        R"({"Calendar":{"StartDate":{"Day":9,"Month":6,"Year":2024},"CurrentDate":{"Day":9,"Month":6,"Year":2023}}})"));
    EXPECT_EQ(calendar->GetCurrentDate(), D(2024, 5, 17));  // start after today: as a missing record
}

// The three restarts run in sequence on the same objects. The start date of 3 April 2021 has to
// survive the bankruptcy for the hard-mode step to return to it.
TEST_F(CoreSaveRecordsTest, ANewLifeABankruptcyAndAHardModeLife) {
    balance->Set(BigNumber(9000));
    calendar->Set(D(2021, 4, 3), D(2024, 6, 9));
    life->Set(20, 900);
    welfare.Health()->Set(40);

    Restart(false, true);  // bankruptcy: same calendar and welfare, no coins
    EXPECT_EQ(balance->Value(), BigNumber(0));
    EXPECT_EQ(calendar->GetCurrentDate(), D(2024, 6, 9));
    EXPECT_EQ(life->Age(), 20u);
    EXPECT_DOUBLE_EQ(welfare.Health()->Value(), 40.0);

    Restart(true, false);  // hard mode: back to the old start date
    // The bankruptcy left 0 coins, age 20 and health 40, so these checks see each value change.
    EXPECT_EQ(balance->Value(), BigNumber(500));
    EXPECT_EQ(calendar->GetStartDate(), D(2021, 4, 3));
    EXPECT_EQ(calendar->GetCurrentDate(), D(2021, 4, 3));
    EXPECT_EQ(life->Age(), 17u);
    EXPECT_DOUBLE_EQ(welfare.Health()->Value(), 100.0);

    // The hard-mode life still starts in 2021, so the date below can only come from the clock.
    Restart(false, false);  // a normal life: today
    EXPECT_EQ(calendar->GetStartDate(), D(2024, 5, 17));
}

}  // namespace
}  // namespace GameCore
