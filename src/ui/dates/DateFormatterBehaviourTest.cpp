/*
 * Runs a date label against a real day loop and compares its text with the expected date as
 * seconds pass. The loop, the ticker and the container hold the same Calendar, so the day the loop
 * moves is the day the label can read. The calendar is bound before the label's object is created,
 * and the ticker is handed over before any time passes.
 */
#include "ui/dates/DateFormatterBehaviour.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/loop/Calendar.h"
#include "core/loop/CalendarComponent.h"
#include "core/loop/GameDates.h"
#include "core/loop/GameLoop.h"
#include "core/loop/GameLoopExecutor.h"
#include "core/loop/Ticker.h"
#include "core/loop/TickerBehaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "ui/dates/testing/FormattedWorld.h"

namespace GameView {
namespace {

using GameView::Testing::FormattedWorld;

GameCore::GameDate Date(int y, int m, int d) {
    return *GameCore::GameDates::FromYmd(y, m, d);
}

// Answers no every time, so the loop cannot end the game while the test counts days.
class NeverOver final : public GameCore::GameLoop::IGameOver {
public:
    bool IsGameFinished() const override { return false; }
};

// The date label under a running day loop: one game day per second.
TEST(DateLabelTest, TheDateTextAdvancesADayASecond) {
    FormattedWorld world;
    auto calendar = std::make_shared<GameCore::Calendar>();
    calendar->Set(Date(2024, 5, 30), Date(2024, 5, 30));
    auto loop = std::make_shared<GameCore::GameLoop>(calendar, std::make_shared<NeverOver>());
    loop->AddComponent(std::make_shared<GameCore::CalendarComponent>());
    auto ticker = std::make_shared<Ticker>(std::make_shared<GameCore::GameLoopExecutor>(loop, 1.0), calendar,
                                           world.Dispatcher);
    world.Container.Bind<GameCore::Calendar>().FromInstance(calendar);
    world.Engine->GetTemplates().Register("Prefabs/TestDate", [](engine::GameObject& root) {
        root.AddComponent<TickerBehaviour>();
        // The right side of the assignment runs first, so the Text is on the object before the
        // DateFormatterBehaviour is added.
        root.AddComponent<DateFormatterBehaviour>()->m_Label = root.AddComponent<engine::widgets::Text>();
    });
    engine::GameObject* label = world.Create("Prefabs/TestDate");
    label->GetComponent<TickerBehaviour>()->Init(ticker);
    auto text = [&] { return label->GetComponent<engine::widgets::Text>()->GetText(); };

    world.TickSeconds(FormattedWorld::Frame);
    EXPECT_EQ(text(), world.Dates->Print(Date(2024, 5, 30)));
    // One frame plus 0.9 s is still short of a day; the next 0.15 s takes the total past 1 s and
    // the date to 31 May.
    world.TickSeconds(0.9f);
    EXPECT_EQ(text(), world.Dates->Print(Date(2024, 5, 30)));
    world.TickSeconds(0.15f);
    EXPECT_EQ(text(), world.Dates->Print(Date(2024, 5, 31)));
    world.TickSeconds(1.0f);
    EXPECT_EQ(text(), world.Dates->Print(Date(2024, 6, 1)));
    // A change of language shows at the next day.
    world.Dates->UpdateFormat("ar");
    world.TickSeconds(0.5f);
    // Half a second on, the day is still 1 June and the label keeps its English text.
    EXPECT_NE(text(), "01/06/2024");
    world.TickSeconds(0.6f);
    EXPECT_EQ(text(), "02/06/2024");
}

}  // namespace
}  // namespace GameView
