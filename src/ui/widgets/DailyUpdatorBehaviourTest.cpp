/*
 * Drives the daily refresher on a widget stage with two counters, one on its own object and one on
 * a child, and reads their call logs as strings.
 */
#include "ui/widgets/DailyUpdatorBehaviour.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/loop/Calendar.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "shell/testing/WidgetStage.h"
#include "util/views/IUpdateComponent.h"

namespace {

class DailyUpdatorBehaviourTest : public ::testing::Test, protected GameView::Testing::WidgetStage {};

using namespace std::chrono;

class Counter final : public engine::Behaviour, public ProjectUtils::IUpdateComponent {
public:
    std::string Seen;
    // Logs one letter per call, A for animated and u for not, so a string shows both count and
    // order.
    void UpdateView(bool animated) override { Seen += animated ? "A" : "u"; }
};

TEST_F(DailyUpdatorBehaviourTest, TheDailyRefresherRunsOncePerGameDay) {
    auto calendar = std::make_shared<GameCore::Calendar>();
    calendar->Set(year{2020} / 1 / 1, year{2020} / 1 / 1);
    auto* counter = m_Root->AddComponent<Counter>();
    engine::GameObject* child = m_Root->CreateChild("Child");
    auto* inner = child->AddComponent<Counter>();
    auto* daily = m_Root->AddComponent<GameView::DailyUpdatorBehaviour>();
    daily->Init(calendar);
    daily->m_Mode = GameView::DailyUpdatorBehaviour::Mode::Single;
    Frames(1);
    EXPECT_EQ(counter->Seen, "uA") << "the first frame refreshes too";
    Frames(5);
    EXPECT_EQ(counter->Seen, "uA") << "nothing inside the same day";
    // The date moves once, so two frames add one A: the first sees a new date, the second an equal
    // one.
    calendar->NextDay();
    Frames(2);
    EXPECT_EQ(counter->Seen, "uAA");
    EXPECT_EQ(inner->Seen, "") << "Single: only its own object";
}

}  // namespace
