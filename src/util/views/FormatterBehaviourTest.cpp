/*
 * Checks the formatters and TimerBehaviour on an engine that the tests tick by hand. FormatterTest
 * collects the published texts in m_Published; CountdownTest builds on it with a fake server clock
 * and collects ticks in m_Ticks. Pass moves the clock and the engine by the same step, so both
 * agree on how much time went by. The tests compare whole lists where an extra or missing notice
 * matters, and the last entry where just the newest text does.
 */
#include "util/views/FormatterBehaviour.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "util/localization/FormattersInstaller.h"
#include "util/text/FormatContext.h"
#include "util/text/IFormatContext.h"
#include "util/time/cooldown/IServerTime.h"
#include "util/time/cooldown/testing/FakeServerTime.h"
#include "util/time/testing/FakeServerTime.h"
#include "util/views/TimerBehaviour.h"
#include "util/views/TimerFormatterBehaviour.h"
#include "values/BigNumber.h"

namespace ProjectUtils {
namespace {

using namespace std::chrono_literals;
using platform::TimeSpan;

class FormatterTest : public ::testing::Test {
protected:
    // The body runs after the member initializers below, so the context, table and localization
    // already exist when the installer and the patterns need them.
    FormatterTest() {
        engine::Log::SetConsoleEnabled(false);
        ProjectConfig::FormattersInstaller installer(m_Context, m_Localization);
        m_Table->Set("GUI/Earn", "Earn {0}");
        m_Table->Set("GUI/Yes", "Yes");
        m_Table->Set("GUI/Progress", "{0}/{1}");
    }
    // The console switch is static and outlives the fixture, so it is turned back on for whatever
    // runs next.
    ~FormatterTest() override { engine::Log::SetConsoleEnabled(true); }

    void Frame(float seconds = 1.0f / 60.0f) { m_Engine.Tick(seconds); }

    // With inject false the formatter never gets Init and stays without its services. The listener
    // is attached after AddComponent, so a text published while the component is being added is
    // not recorded.
    template <class T>
    T* AddFormatter(std::string pattern, bool inject = true) {
        auto* formatter = m_Object->AddComponent<T>();
        if (inject) {
            formatter->Init(m_Context, m_Localization);
        }
        formatter->m_Format.m_LocalizationPattern = std::move(pattern);
        formatter->m_OnValueChanged.AddListener(
            [this](const std::string& text) { m_Published.push_back(text); });
        return formatter;
    }

    // Declaration order matters from here on: m_Localization is built from m_Context and m_Table,
    // and m_Object comes out of m_Engine.
    std::shared_ptr<TextUtils::FormatContext> m_Context =
        std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en"));
    std::shared_ptr<LocalizationUtils::TranslationTable> m_Table =
        std::make_shared<LocalizationUtils::TranslationTable>();
    std::shared_ptr<LocalizationUtils::Localization> m_Localization =
        std::make_shared<LocalizationUtils::Localization>(m_Context, m_Table);
    engine::Engine m_Engine;
    engine::GameObject* m_Object = m_Engine.GetScenes().GetActiveScene().CreateObject("Label");
    std::vector<std::string> m_Published;
};

TEST_F(FormatterTest, OneValueGoesThroughTheTranslatedPatternAndTheGamesFormatters) {
    struct Case {
        std::string Pattern;
        std::string Expected;
    };
    // The cases cover a key alone, an empty pattern that falls back to "{0}", a key in parentheses
    // inside a longer pattern, and a key without a translation, which is shown as it stands.
    for (const Case& c : std::vector<Case>{{"GUI/Earn", "Earn 12.34K"},
                                           {"", "12.34K"},
                                           {"(GUI/Yes): {0}", "Yes: 12.34K"},
                                           {"GUI/Missing", "GUI/Missing"}}) {
        auto* formatter = AddFormatter<FormatterBehaviour<BigNumber>>(c.Pattern);
        formatter->UpdateText(BigNumber(12345));
        EXPECT_EQ(formatter->GetText(), c.Expected) << c.Pattern;
        // Formatters of earlier cases stay on the object and share m_Published, so the last entry
        // is the one to compare.
        EXPECT_EQ(m_Published.back(), c.Expected) << c.Pattern;
    }
}

TEST_F(FormatterTest, SeveralValuesNeedAPattern) {
    auto* pair = AddFormatter<FormatterBehaviour<unsigned, unsigned>>("GUI/Progress");
    pair->UpdateText(3u, 10u);
    EXPECT_EQ(pair->GetText(), "3/10");
    auto* empty = AddFormatter<FormatterBehaviour<unsigned, unsigned>>("");
    empty->UpdateText(3u, 10u);
    EXPECT_EQ(empty->GetText(), "");
    // The reversed placeholders show that the index picks the argument, not its place in the
    // pattern: a, b, c come out as "cba".
    auto* three = AddFormatter<FormatterBehaviour<std::string, std::string, std::string>>("{2}{1}{0}");
    three->UpdateText("a", "b", "c");
    EXPECT_EQ(three->GetText(), "cba");
    auto* threeEmpty = AddFormatter<FormatterBehaviour<std::string, std::string, std::string>>("");
    threeEmpty->UpdateText("a", "b", "c");
    EXPECT_EQ(threeEmpty->GetText(), "");
}

TEST_F(FormatterTest, WithoutItsServicesAFormatterPublishesNothingReadable) {
    auto* formatter = AddFormatter<FormatterBehaviour<double>>("GUI/Earn", false);
    formatter->UpdateText(2.5);
    // The listener is still called once, with an empty string; the list is not empty.
    EXPECT_EQ(m_Published, std::vector<std::string>{""});
}

// Shows whole seconds so that the rounding can be read off the label.
class SecondsLabel final : public TimerFormatterBehaviour {
public:
    TimeSpan Remaining{};

protected:
    TimeSpan GetTime() const override { return Remaining; }
    std::string Format(const TextUtils::IFormatContext&, const std::string&,
                       const TimeSpan& arg) const override {
        // This cast cuts towards zero, so 59500 ms would read "59s" here; "60s" shows that the
        // value was rounded before it reached Format.
        return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(arg).count()) + "s";
    }
};

TEST_F(FormatterTest, ATimerFormatterRoundsHalvesToEven) {
    auto* label = AddFormatter<SecondsLabel>("");
    struct Case {
        TimeSpan Time;
        std::string Expected;
    };
    // Halves go to the even neighbour: 58.5 gives 58 and 3.5 gives 4, where rounding halves up
    // would turn 58.5 into 59. The 1400 ms case is no half and goes to the nearest second.
    for (const Case& c : std::vector<Case>{{59500ms, "60s"},
                                           {58500ms, "58s"},
                                           {2500ms, "2s"},
                                           {3500ms, "4s"},
                                           {-2500ms, "-2s"},
                                           {1400ms, "1s"}}) {
        label->Remaining = c.Time;
        label->UpdateText();
        EXPECT_EQ(m_Published.back(), c.Expected) << c.Time.count();
    }
}

TEST_F(FormatterTest, ATimerFormatterRereadsOnceASecondWhileEnabled) {
    // The object is inactive while the label is added, so the listener and Remaining are in place
    // before the first text is published.
    m_Object->SetActive(false);
    auto* label = AddFormatter<SecondsLabel>("");
    label->Remaining = 10s;
    m_Object->SetActive(true);
    Frame(0.25f);
    EXPECT_EQ(m_Published, (std::vector<std::string>{"10s", "10s"})) << "on enabling and at its first start";
    label->Remaining = 9s;
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(m_Published.size(), 2u) << "not every frame";
    // These two frames bring the engine time since activation from 0.75 s to 1.25 s, past the
    // one-second interval.
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(m_Published.back(), "9s");
    std::size_t count = m_Published.size();
    label->SetEnabled(false);
    label->Remaining = 8s;
    // Eight frames make two seconds, long enough for a running sequence to reread the value and
    // publish "8s".
    for (int i = 0; i < 8; ++i) {
        Frame(0.25f);
    }
    EXPECT_EQ(m_Published.size(), count) << "its sequence ends with the component";
}

// A countdown to an end on the server clock, which the test moves together with engine time;
// records every tick in milliseconds. Setting m_Remaining moves the end.
class CountdownTest : public FormatterTest {
protected:
    void SetUp() override {
        m_Timer = m_Object->AddComponent<TimerBehaviour>();
        // The first callback works out the remaining time from m_End on each call, so moving the
        // clock or the end needs no new SetTimer; the second records the ticks.
        m_Timer->SetTimer(
            [this] { return m_End - m_Clock.GetCurrentDateTime(); },
            [this](TimeSpan r) {
                m_Ticks.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(r).count());
            });
    }

    struct RemainingSetter {
        CountdownTest& Test;
        // Assigning 5250ms puts the end 5.25 s after the current clock time. The end then stays
        // fixed, and the remaining time shrinks as the clock advances.
        void operator=(TimeSpan remaining) { Test.m_End = Test.m_Clock.GetCurrentDateTime() + remaining; }
    };

    // In frames of 125 ms (exact in float).
    void Pass(std::chrono::milliseconds span) {
        // A span that is no multiple of 125 ms is rounded up to whole frames: 200 ms would pass
        // 250.
        for (auto step = 125ms; span > 0ms; span -= step) {
            // The clock moves before the frame, so a timer that wakes in this frame reads the new
            // time.
            m_Clock.Advance(step);
            Frame(std::chrono::duration<float>(step).count());
        }
    }

    ServerCooldown::testing::FakeServerTime m_Clock{platform::DateTime{} + std::chrono::hours{24 * 365 * 50}};
    ServerCooldown::DateTime m_End{};
    RemainingSetter m_Remaining{*this};
    TimerBehaviour* m_Timer = nullptr;
    std::vector<long long> m_Ticks;
};

TEST_F(CountdownTest, TicksWhenTheWholeSecondsChangeAndEndsWithZero) {
    m_Remaining = 5250ms;
    m_Timer->StartTimer();
    EXPECT_EQ(m_Ticks, std::vector<long long>{5250}) << "the first tick comes at once";
    EXPECT_TRUE(m_Timer->IsStarted());
    Pass(250ms);  // 5.0 s: the same whole seconds, no tick; the next wait is 1 s
    EXPECT_EQ(m_Ticks.size(), 1u);
    // Leaves 4125 ms, one frame short of the next tick at 4000.
    Pass(875ms);
    EXPECT_EQ(m_Ticks.size(), 1u) << "asleep until the next whole second";
    Pass(125ms);
    EXPECT_EQ(m_Ticks, (std::vector<long long>{5250, 4000}));
    // The remaining four seconds bring one tick each; the last, at zero, is the end notice and
    // also clears the started state.
    Pass(4000ms);
    EXPECT_EQ(m_Ticks, (std::vector<long long>{5250, 4000, 3000, 2000, 1000, 0}));
    EXPECT_FALSE(m_Timer->IsStarted());
}

TEST_F(CountdownTest, ATimerAlreadyAtZeroOnlyGetsTheEndNotice) {
    m_Remaining = 0ms;
    m_Timer->StartTimer();
    // A single zero: the tick at the start and the end notice are not both sent.
    EXPECT_EQ(m_Ticks, std::vector<long long>{0});
    EXPECT_FALSE(m_Timer->IsStarted());
}

TEST_F(CountdownTest, StoppingAndSettingATimerSendNoTick) {
    m_Remaining = 3000ms;
    m_Timer->StartTimer();
    m_Timer->StopTimer();
    Pass(1000ms);
    Pass(1000ms);
    EXPECT_EQ(m_Ticks, std::vector<long long>{3000});
    // Two of the three seconds have passed while stopped, and the end did not move, so the restart
    // ticks with 1000.
    m_Timer->StartTimer();
    m_Timer->SetTimer([] { return TimeSpan(1s); }, [](TimeSpan) {});
    EXPECT_FALSE(m_Timer->IsStarted());
    // The old countdown would reach zero here and record it; the unchanged list shows that
    // SetTimer dropped it.
    Pass(1000ms);
    EXPECT_EQ(m_Ticks, (std::vector<long long>{3000, 1000}));
}

TEST_F(CountdownTest, UpdateTimerOnlyChangesWhatDiffers) {
    m_Remaining = 3000ms;
    m_Timer->UpdateTimer(false);
    EXPECT_TRUE(m_Ticks.empty());
    m_Timer->UpdateTimer(true);
    // Starting ticks at once, so a restart would add a second 3000 to the list.
    m_Timer->UpdateTimer(true);
    EXPECT_EQ(m_Ticks, std::vector<long long>{3000}) << "a started timer is not restarted";
    m_Timer->UpdateTimer(false);
    EXPECT_FALSE(m_Timer->IsStarted());
}

TEST_F(CountdownTest, ADisabledCountdownResumesOrEndsSilentlyWhenEnabled) {
    m_Remaining = 3000ms;
    m_Timer->StartTimer();
    m_Timer->SetEnabled(false);
    EXPECT_TRUE(m_Timer->IsStarted());
    Pass(1000ms);
    Pass(1000ms);
    EXPECT_EQ(m_Ticks, std::vector<long long>{3000}) << "no ticks while disabled";
    // The server clock ran on for two seconds while the component was disabled, so it resumes at
    // 1000 and not at 3000.
    m_Timer->SetEnabled(true);
    EXPECT_EQ(m_Ticks, (std::vector<long long>{3000, 1000})) << "a new sequence ticks at once";
    m_Timer->SetEnabled(false);
    Pass(1000ms);
    Pass(1000ms);
    // By now the end lies one second in the past; enabling stops the timer without a tick.
    m_Timer->SetEnabled(true);
    EXPECT_EQ(m_Ticks, (std::vector<long long>{3000, 1000})) << "ran out while disabled: no end notice";
    EXPECT_FALSE(m_Timer->IsStarted());
}

TEST_F(CountdownTest, AViewMaySetAndStartANewTimerFromTheEndNotice) {
    m_Remaining = 0ms;
    int restarts = 0;
    // Counts to two seconds after the old end, which equals the current clock time, so its first
    // tick is 2000.
    auto next = [this] { return m_End + TimeSpan(2s) - m_Clock.GetCurrentDateTime(); };
    m_Timer->SetTimer(
        [this] { return m_End - m_Clock.GetCurrentDateTime(); },
        [this, &restarts, next](TimeSpan r) {
            // The counter lets the first zero notice alone install the new timer. SetTimer is
            // called here from inside the callback that it replaces.
            if (r == TimeSpan::zero() && restarts++ == 0) {
                m_Timer->SetTimer(next, [this](TimeSpan t) {
                    m_Ticks.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(t).count());
                });
                m_Timer->StartTimer();
            }
        });
    m_Timer->StartTimer();
    EXPECT_EQ(m_Ticks, std::vector<long long>{2000});
    // The first StartTimer is still finishing when the new countdown begins, and must not mark the
    // new one as ended.
    EXPECT_TRUE(m_Timer->IsStarted());
    m_Timer->StopTimer();
    // Longer than the new two-second countdown, so one left running would have added ticks.
    Pass(3000ms);
    EXPECT_EQ(m_Ticks, std::vector<long long>{2000}) << "the new countdown is the one stopped";
}

TEST_F(CountdownTest, AStartOnAnInactiveObjectWaitsForItsActivation) {
    m_Object->SetActive(false);
    m_Remaining = 2000ms;
    // The start is remembered but sends nothing while the object is inactive; activation sends the
    // first tick, still 2000 because the clock has not moved.
    m_Timer->StartTimer();
    EXPECT_TRUE(m_Ticks.empty());
    m_Object->SetActive(true);
    EXPECT_EQ(m_Ticks, std::vector<long long>{2000});
}

}  // namespace
}  // namespace ProjectUtils
