/*
 * Checks timers against a whole test core. Most cases ask the bound ITimerFactory for a timer by
 * item name or category tag, change the cooldown, the inventory or the experience, and read the
 * same timer again. The choice of the longest timer is tested apart from that, with fixed timers
 * and a factory made by hand. The last cases cover the clock text and the components of a cell,
 * fed by real timers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "ui/items/model/InventoryItem.h"
#include "ui/items/testing/ItemsCore.h"
#include "ui/items/timers/CoreItemCooldownTimer.h"
#include "ui/items/timers/ISpeedUp.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/LongestCategoryTimer.h"
#include "ui/items/timers/factories/ITimerFactory.h"
#include "ui/items/timers/views/ITimerComponent.h"
#include "ui/items/timers/views/ItemsRealTimerBehaviour.h"
#include "ui/items/timers/views/ItemsTimerBehaviour.h"
#include "ui/items/timers/views/TimerActivityProviderBehavior.h"
#include "ui/items/timers/views/TimerDurationProviderBehavior.h"
#include "ui/items/timers/views/TimerFormatterBehaviour.h"

namespace TimerView {
namespace {

using ProjectUtils::BigNumber;
using ProjectUtils::Duration;
using State = ItemsView::InventoryItem::State;

class ItemTimersTest : public testing::Test {
protected:
    // The balance checks count from these 5000: starting Accommodation3 holds 1000 and leaves
    // 4000.
    ItemTimersTest() { Core.Life->TheBalance->Set(BigNumber(5000)); }

    // Passes on a null from the factory, which some cases expect.
    TimerPtr Timer(std::string_view name) { return Core.Get<ITimerFactory>()->Create(name); }
    std::shared_ptr<ItemsCooldown::CooldownController> Controller() {
        return Core.Get<ItemsCooldown::CooldownController>();
    }

    ItemsViewIntegration::Testing::ItemsCore Core;
};

// A cooldown on Food2 must show in its own timer and in the Food category, but neither in
// Transport nor in Food3, another item of the same family.
TEST_F(ItemTimersTest, CooldownTimersOfTheItemAndItsCategory) {
    auto food = Timer("Food");
    auto transport = Timer("Transport");
    auto marital = Timer("Marital");
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(Timer("Food"), food) << "a category timer is made once";
    EXPECT_FALSE(food->IsActive());

    Controller()->Start("Food2", 3723);
    Core.Post();
    auto item = Timer("Food2");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsActive());
    EXPECT_EQ(item->PeriodsRemain(), Duration::Seconds(3723));
    EXPECT_TRUE(food->IsActive());
    EXPECT_EQ(food->PeriodsRemain(), Duration::Seconds(3723));
    EXPECT_FALSE(transport->IsActive());
    EXPECT_FALSE(Timer("Food3")->IsActive());

    // Once the time is up and before the cooldown is cleared, the timer shows zero.
    Core.ServerTime->Advance(std::chrono::seconds(4000));
    EXPECT_TRUE(item->IsActive());
    // 4000 seconds overrun the 3723 by 277; the remainder must stop at zero and not go negative.
    EXPECT_EQ(item->PeriodsRemain(), Duration::Seconds(0));

    Controller()->Finish();
    // Lovers1 turns on the Marital timer though its name does not begin with that tag, so the
    // category cannot be told from the name.
    Controller()->Start("Lovers1", 60);
    Core.Post();
    EXPECT_TRUE(marital->IsActive());
    EXPECT_FALSE(food->IsActive());
    // Names that nothing counts for give null, not an inactive timer, so a caller has to test the
    // pointer.
    EXPECT_EQ(Timer("Job9.9"), nullptr);
    EXPECT_EQ(Timer("NoSuchItem"), nullptr);
}

// The speed-up of a cooling item takes it now with the coins held for it; it never drops the
// cooldown and the coins.
TEST_F(ItemTimersTest, SpeedingUpACooldownTakesTheItemForTheCoinsHeld) {
    Controller()->Start("Accommodation3", 600);
    Core.Post();
    // The price leaves the balance when the cooldown starts, 5000 - 1000 = 4000. The same 4000 is
    // expected after the item is taken.
    ASSERT_EQ(Core.Life->TheBalance->Value(), BigNumber(4000));
    auto cell = Core.Cell("Accommodation3");
    ASSERT_EQ(cell->GetState(), State::SpeedUp);
    auto speedUp = cell->SpeedUp();
    ASSERT_NE(speedUp, nullptr);
    ASSERT_TRUE(speedUp->IsAvailable());

    speedUp->Activate();
    Core.Post();
    EXPECT_FALSE(Core.Get<ItemsCooldown::Cooldown>()->IsActive());
    EXPECT_TRUE(Core.Life->MainInventory->HasItem("Accommodation3"));
    EXPECT_EQ(Core.Life->TheBalance->Value(), BigNumber(4000)) << "the price is paid once";
    EXPECT_EQ(cell->GetState(), State::Active);
    EXPECT_FALSE(speedUp->IsAvailable());
    // The object outlives the cooldown it was made for; a second Activate must not move any coins.
    speedUp->Activate();
    EXPECT_EQ(Core.Life->TheBalance->Value(), BigNumber(4000));
}

// A null controller is a legal argument and leaves the timer for reading only: the cooldown keeps
// running, its 1000 coins stay held and the item is not added.
TEST_F(ItemTimersTest, ACooldownTimerWithoutItsControllerLeavesTheCooldownAlone) {
    Controller()->Start("Accommodation3", 600);
    CoreItemCooldownTimer timer("Accommodation3", Core.Get<ItemsCooldown::Cooldown>(), nullptr);
    timer.Activate();
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(Core.Get<ItemsCooldown::Cooldown>()->GetHeldPayment(), BigNumber(1000));
    EXPECT_FALSE(Core.Life->MainInventory->HasItem("Accommodation3"));
}

TEST_F(ItemTimersTest, JobTimersCountTheMonthsTheNextJobAsks) {
    auto jobs = Core.Get<CoreItems::JobLibrary>();
    // The months to count are stored on the following job: the one at index 1 names Job1.1 as the
    // job to have worked in and says for how long.
    const auto& next = jobs->GetItem(std::size_t{1});
    ASSERT_EQ(next->Experience.Name, "Job1.1");
    const std::uint32_t months = next->Experience.Value;
    // A single month would be used up by the speed-up alone, with nothing left to report further
    // down.
    ASSERT_GT(months, 1u);

    EXPECT_EQ(Timer(jobs->GetItem(jobs->ItemsCount() - 1)->Name), nullptr) << "the last job";
    auto job = Timer("Job1.1");
    ASSERT_NE(job, nullptr);
    EXPECT_FALSE(job->IsActive()) << "not held, no months";

    // Fetched before Job1.1 is taken, so this same object has to notice the change.
    auto category = Timer("Job");
    Core.Take("Job1.1");
    EXPECT_TRUE(job->IsActive());
    EXPECT_EQ(job->PeriodsRemain(), Duration::Months(months));
    EXPECT_TRUE(category->IsActive());
    EXPECT_EQ(category->PeriodsRemain(), Duration::Months(months));

    // ITimer says nothing of speed-ups; a timer that offers one also derives from ISpeedUp, which
    // a cast finds, or null if it does not.
    auto speedUp = std::dynamic_pointer_cast<ISpeedUp>(job);
    ASSERT_NE(speedUp, nullptr);
    speedUp->Activate();
    EXPECT_EQ(Core.Life->Experience->GetPeriods("Job1.1"), 1u);
    EXPECT_EQ(job->PeriodsRemain(), Duration::Months(months - 1));

    // The speed-up has given one month, so months - 1 more reach the target exactly, and the timer
    // must be off at equality.
    Core.Life->Experience->ReportItem("Job1.1", months - 1);
    Core.Post();
    EXPECT_FALSE(job->IsActive());
    EXPECT_EQ(job->PeriodsRemain(), Duration::Zero);
    EXPECT_FALSE(speedUp->IsAvailable());
}

TEST_F(ItemTimersTest, ACourseCountsItsMonthsOfStudy) {
    auto course = Timer("Education1");
    auto category = Timer("Education");
    ASSERT_NE(course, nullptr);
    EXPECT_FALSE(course->IsActive());
    Core.Take("Education1");
    EXPECT_TRUE(course->IsActive());
    // The 6 is the duration in the course's own record; unlike a job, a course does not look at
    // the item after it.
    EXPECT_EQ(course->PeriodsRemain(), Duration::Months(6));
    EXPECT_EQ(category->PeriodsRemain(), Duration::Months(6));
    // One granted month takes 6 to 5, read here through the category timer and not the course's
    // own.
    std::dynamic_pointer_cast<ISpeedUp>(course)->Activate();
    Core.Post();
    EXPECT_EQ(category->PeriodsRemain(), Duration::Months(5));
}

// Active at all times with a remainder set once, so a case can pick exact values, ties included,
// with no inventory or clock behind them.
class FixedTimer final : public ITimer {
public:
    explicit FixedTimer(Duration remain) : m_Remain(remain) {}
    bool IsActive() const override { return true; }
    Duration PeriodsRemain() const override { return m_Remain; }

private:
    Duration m_Remain;
};

// Hands out the very pointers stored in Timers, so the winner can be compared by identity. A name
// that is absent gives null, as for an item without a timer.
class FixedFactory final : public ITimerFactory {
public:
    TimerPtr Create(std::string_view name) override {
        // This map has the default comparator, so the view must become a string before the lookup.
        auto found = Timers.find(std::string(name));
        return found != Timers.end() ? found->second : nullptr;
    }
    std::map<std::string, TimerPtr> Timers;
};

TEST_F(ItemTimersTest, TheLongestTimerOfACategoryWinsAndTheFirstWinsATie) {
    // A separate inventory, so that just these three courses compete.
    auto inventory = std::make_shared<GameCore::Inventory>();
    for (const char* name : {"Education1", "Education2", "Education3"}) {
        inventory->AddItem(
            std::dynamic_pointer_cast<const GameCore::IInventoryItem>(Core.Life->Factory->Create(name)));
    }
    auto factory = std::make_shared<FixedFactory>();
    factory->Timers["Education1"] = std::make_shared<FixedTimer>(Duration::Months(3));
    // Education3 has no timer in the first round: its null must be skipped, and 5 beats 3.
    factory->Timers["Education2"] = std::make_shared<FixedTimer>(Duration::Months(5));
    auto longest = std::make_shared<LongestCategoryTimer>(factory, inventory, "Education");
    // Nothing updates this timer by itself, so Update follows each change to the factory.
    longest->Update();
    EXPECT_EQ(longest->CurrentTimer(), factory->Timers["Education2"]);
    // Now 5 meets 5. The comparison is strict, so Education2, met first, stays.
    factory->Timers["Education3"] = std::make_shared<FixedTimer>(Duration::Months(5));
    longest->Update();
    EXPECT_EQ(longest->CurrentTimer(), factory->Timers["Education2"]);
    // All three courses are still held, but without timers the category must fall back to inactive
    // and zero.
    factory->Timers.clear();
    longest->Update();
    EXPECT_FALSE(longest->IsActive());
    EXPECT_EQ(longest->PeriodsRemain(), Duration::Zero);
}

TEST(ItemsRealTimerTest, RemainingTimeReadsAsOnAClock) {
    using namespace std::chrono;
    struct Case {
        platform::TimeSpan Remain;
        const char* Text;
    };
    // Hours and days appear only when needed: 59:59 has neither, 26 hours read as one day and
    // 02:00:00, and 12 days and 5 seconds keep their zero hours and minutes. A negative span reads
    // as 00:00.
    const Case cases[] = {
        {duration_cast<platform::TimeSpan>(hours(1) + minutes(2) + seconds(3)), "01:02:03"},
        {duration_cast<platform::TimeSpan>(minutes(59) + seconds(59)), "59:59"},
        {duration_cast<platform::TimeSpan>(hours(26)), "1:02:00:00"},
        {duration_cast<platform::TimeSpan>(hours(24 * 12) + seconds(5)), "12:00:00:05"},
        {platform::TimeSpan::zero(), "00:00"},
        {duration_cast<platform::TimeSpan>(seconds(-5)), "00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemsRealTimerBehaviour::FormatTime(c.Remain), c.Text);
    }
}

TEST_F(ItemTimersTest, TimerComponentsOfACell) {
    engine::GameObject* cell = Core.Engine.GetScenes().GetActiveScene().CreateObject("Cell");
    // The cell is built switched off and turned on once each component has its target, label and
    // listeners, followed by one tick.
    cell->SetActive(false);
    auto* months = cell->AddComponent<ItemsTimerBehaviour>();
    months->Init(Core.Localization);
    months->m_Target = cell->CreateChild("Badge");
    months->m_Label = cell->CreateChild("Label")->AddComponent<engine::widgets::Text>();
    months->m_Format.m_LocalizationPattern = "{0}";
    engine::GameObject* clock = cell->CreateChild("Clock");
    auto* real = clock->AddComponent<ItemsRealTimerBehaviour>();
    real->Init(Core.Localization);
    real->m_Target = clock->CreateChild("Badge");
    real->m_Label = clock->CreateChild("Label")->AddComponent<engine::widgets::Text>();
    auto* formatter = cell->AddComponent<TimerFormatterBehaviour>();
    formatter->Init(Core.Context, Core.Localization);
    formatter->m_Format.m_LocalizationPattern = "{0} left";
    std::string formatted;
    formatter->m_OnValueChanged.AddListener([&](const std::string& text) { formatted = text; });
    auto* duration = cell->AddComponent<TimerDurationProviderBehavior>();
    // Completes a chain: the duration provider's value goes to the formatter, whose text ends up
    // in formatted.
    duration->m_OnValueChanged.AddListener([&](Duration value) { formatter->UpdateText(value); });
    auto* activity = cell->CreateChild("Inactive")->AddComponent<TimerActivityProviderBehavior>();
    activity->GetGameObject().SetActive(false);
    bool active = false;
    activity->m_OnValueChanged.AddListener([&](bool value) { active = value; });
    cell->SetActive(true);
    Core.Engine.Tick(1.0f / 60.0f);

    Core.Take("Education1");
    auto course = Timer("Education1");
    // One call on the cell serves the months label, the activity listener and the formatter chain;
    // the clock is given its own timer further down.
    TimerView::SetTimer(*cell, course);
    EXPECT_TRUE(months->m_Target->IsActiveSelf());
    EXPECT_EQ(months->m_Label->GetText(), "6 months");
    EXPECT_TRUE(active) << "inactive components get the timer too";
    EXPECT_EQ(formatted, "6 months left");

    // 3723 seconds are 3600 + 120 + 3, hence 01:02:03.
    Controller()->Start("Food2", 3723);
    real->SetTimer(Timer("Food2"));
    EXPECT_TRUE(real->m_Target->IsActiveSelf());
    EXPECT_EQ(real->m_Label->GetText(), "01:02:03");
    Core.ServerTime->Advance(std::chrono::seconds(3));
    // The 90 frames make 1.5 seconds of engine time while the server clock moved by 3. The text
    // must follow the server: 3723 - 3 = 3720, or 01:02:00.
    for (int frame = 0; frame < 90; ++frame) {
        Core.Engine.Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(real->m_Label->GetText(), "01:02:00");
    Controller()->Finish();
    // No frame runs after Finish, so the view is refreshed by hand before the badge is checked.
    real->UpdateView(true);
    EXPECT_FALSE(real->m_Target->IsActiveSelf());
}

}  // namespace
}  // namespace TimerView
