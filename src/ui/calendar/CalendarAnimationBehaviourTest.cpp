/*
 * Builds the calendar from its real template in a small engine and container, then drives it with
 * a reporter, a life time and a fake booster manager. The tests read the two texts and the
 * animator's state, covering the first showing, a new year, immortality, and a calendar that is
 * hidden or destroyed.
 */
#include "ui/calendar/CalendarAnimationBehaviour.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/loop/Calendar.h"
#include "di/Container.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/objects/GameObjectFactory.h"
#include "ui/calendar/CalendarTemplates.h"

namespace CalendarAnimation {
namespace {

class FakeBoosters final : public GameView::IBoosterManager {
public:
    bool Immortal = false;
    // Answers only to the exact name the calendar asks for, so a changed booster name would fail
    // the immortal test.
    bool IsActive(std::string_view name) const override { return Immortal && name == "Immortal"; }
};

class CalendarAnimationTest : public ::testing::Test {
protected:
    CalendarAnimationTest() {
        engine::Log::SetConsoleEnabled(false);
        m_Container.Bind<engine::Engine>().FromInstance(m_Engine);
        // The container is a member of the fixture, so the shared pointer gets an empty deleter
        // and never frees it.
        m_Container.Bind<di::Container>().FromInstance(
            std::shared_ptr<di::Container>(&m_Container, [](auto*) {}));
        m_Container.Bind<ProjectUtils::IGameObjectFactory>().To<ProjectUtils::GameObjectFactory>().AsSingle();
        m_Container.Bind<GameCore::LifeTime>().FromInstance(m_LifeTime);
        m_Container.Bind<GameCore::CalendarReporter>().FromInstance(m_Reporter);
        m_Container.Bind<GameView::IBoosterManager>().FromInstance(m_Boosters);
        CalendarTemplates::Register(m_Engine->GetTemplates());
        // Twelve units make a year and a started year counts whole: 121 / 12 is a little over 10,
        // so the sheet shows 11.
        m_LifeTime->Set(20, 121);
        m_Root =
            m_Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(CalendarTemplates::CalendarPath);
        m_Engine->Tick(0.1f);
    }
    ~CalendarAnimationTest() override { engine::Log::SetConsoleEnabled(true); }

    // A new calendar stands on the first day of its first year.
    void NewYear() {
        GameCore::Calendar firstDay;
        m_Reporter->NextDay(firstDay);
    }
    std::string Calendar() const {
        return m_Root->Find("Sheet/Text")->GetComponent<engine::widgets::Text>()->GetText();
    }
    std::string Paper() const {
        return m_Root->Find("Paper/Text")->GetComponent<engine::widgets::Text>()->GetText();
    }
    engine::AnimatorStateInfo State() const {
        return m_Root->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0);
    }

    // Members are built in this order, before the constructor body binds them, and destroyed in
    // reverse, so the engine outlives the container.
    std::shared_ptr<engine::Engine> m_Engine = std::make_shared<engine::Engine>();
    di::Container m_Container;
    std::shared_ptr<GameCore::LifeTime> m_LifeTime = std::make_shared<GameCore::LifeTime>();
    std::shared_ptr<GameCore::CalendarReporter> m_Reporter = std::make_shared<GameCore::CalendarReporter>();
    std::shared_ptr<FakeBoosters> m_Boosters = std::make_shared<FakeBoosters>();
    engine::GameObject* m_Root = nullptr;
};

TEST_F(CalendarAnimationTest, ShowsTheYearsLeftRoundedUpAndOneMoreOnThePaper) {
    EXPECT_EQ(Calendar(), "11");
    EXPECT_EQ(Paper(), "12");
    EXPECT_EQ(State().Hash, 0) << "nothing plays when shown";
    m_LifeTime->Set(20, 120);
    // Changing the life time alone does not touch the texts; hiding and showing the object runs
    // OnEnable, which rewrites them.
    m_Root->SetActive(false);
    m_Root->SetActive(true);
    EXPECT_EQ(Calendar(), "10");
    EXPECT_EQ(Paper(), "11");
}

TEST_F(CalendarAnimationTest, ANewYearFlipsTheSheetFromItsStart) {
    m_LifeTime->Set(21, 109);
    NewYear();
    EXPECT_EQ(Calendar(), "10");
    EXPECT_EQ(Paper(), "11");
    EXPECT_TRUE(State().IsName("Calendar_Active"));
    EXPECT_FLOAT_EQ(State().NormalizedTime, 0.0f);
    // Moves the clip to the middle of its 0.8 seconds, so a flip that merely carried on would not
    // be back at 0.
    m_Engine->Tick(0.4f);
    NewYear();
    EXPECT_FLOAT_EQ(State().NormalizedTime, 0.0f) << "played again from the beginning";
}

TEST_F(CalendarAnimationTest, WhileImmortalTheTextsChangeButNothingPlays) {
    m_Boosters->Immortal = true;
    // Exactly two years: 24 / 12 leaves no remainder, so nothing is rounded up.
    m_LifeTime->Set(21, 24);
    NewYear();
    EXPECT_EQ(Calendar(), "2");
    EXPECT_EQ(State().Hash, 0);
}

TEST_F(CalendarAnimationTest, AHiddenCalendarStillTurnsItsYearAndADestroyedOneLetsGo) {
    m_Root->SetActive(false);
    m_LifeTime->Set(21, 36);
    NewYear();
    EXPECT_EQ(Calendar(), "3");
    m_Root->DestroyImmediate();
    // Destruction must also end the subscription, or the reporter would still count a listener.
    m_Engine->Tick(0.1f);
    EXPECT_EQ(m_Reporter->BeginingOfYearEvent().GetListenerCount(), 0);
}

}  // namespace
}  // namespace CalendarAnimation
