/*
 * Drives the launch manager with one-second ticks against a fake launcher and two fake hints, A
 * bound before B. The Ticks fixture notes each launch request as name@tick, so a table case is a
 * script of ticks and events with the list expected from it. A separate test covers the report
 * back to the hint and the reset of the others.
 */
#include "tutorial/hints/HintsLaunchManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tutorial {
namespace {

class FakeHint final : public IHintLaunchInfo {
public:
    FakeHint(std::string name, float cooldown) : Name(std::move(name)), Cooldown(cooldown) {}
    std::string GetHintName() const override { return Name; }
    // A hint not fully performed waits twice as long the next time.
    float GetCooldown(std::uint32_t attempts) const override {
        // With a cooldown of 10, the first wait is 10 * 1 = 10 seconds and the one after a failed
        // attempt is 10 * 2 = 20.
        return Cooldown * static_cast<float>(attempts + 1);
    }
    bool IsReady() const override { return Ready; }
    void OnFinish(bool fully) override { Finished.push_back(fully); }

    std::string Name;
    float Cooldown;
    bool Ready = true;
    std::vector<bool> Finished;
};

// Starts only the sequences it knows, and runs one until the test finishes it.
class FakeLauncher final : public IHintsSequenceLauncher {
public:
    // The stored handler is the running flag: a non-empty std::function means a sequence is on.
    bool IsRunning() const override { return static_cast<bool>(m_Handler); }
    bool IsHintsAvailable() const override { return Available && !IsRunning(); }
    void StartSequence(const std::string& name, std::function<void(bool)> handler) override {
        // Noted before the name is looked up, so requests for unknown names show in the launches
        // too.
        Asked.push_back(name);
        if (Known.contains(name)) {
            m_Handler = std::move(handler);
        }
    }
    // A sequence started elsewhere than by the manager.
    void RunOther() {
        m_Handler = [](bool) {};
    }
    void Finish(bool fully) {
        // Clears the member before the call, so the launcher already counts as idle inside the
        // handler. The explicit null is needed because a moved-from std::function has an
        // unspecified state. Call this only while something runs, as an empty handler would throw.
        auto handler = std::move(m_Handler);
        m_Handler = nullptr;
        handler(fully);
    }

    bool Available = true;
    std::set<std::string> Known{"A", "B"};
    std::vector<std::string> Asked;

private:
    std::function<void(bool)> m_Handler;
};

// Ticks of one second, as the screen's tick source gives them; the launches noted with the tick
// that made them.
struct Ticks {
    // Manager is built from Launcher, A and B, so it must stay declared after them. Its callback
    // captures this, so a Ticks object mustn't be copied or moved.
    Ticks(float cooldownA, float cooldownB)
        : A(std::make_shared<FakeHint>("A", cooldownA)),
          B(std::make_shared<FakeHint>("B", cooldownB)),
          Manager(Launcher, {A, B}, [this] { return Released; }) {
        Manager.Reset();
    }
    void Tick(int count = 1, bool releasedOnTheFrame = false) {
        for (int i = 0; i < count; ++i) {
            ++Count;
            Released = releasedOnTheFrame;
            // Comparing sizes around the update assigns new requests to the current tick.
            const std::size_t before = Launcher->Asked.size();
            Manager.Update(1.0f);
            Released = false;
            for (std::size_t n = before; n < Launcher->Asked.size(); ++n) {
                Launches.push_back(Launcher->Asked[n] + "@" + std::to_string(Count));
            }
        }
    }

    std::shared_ptr<FakeLauncher> Launcher = std::make_shared<FakeLauncher>();
    std::shared_ptr<FakeHint> A;
    std::shared_ptr<FakeHint> B;
    bool Released = false;
    HintsLaunchManager Manager;
    int Count = 0;
    std::vector<std::string> Launches;
};

TEST(HintsLaunchManagerTest, TheTickTable) {
    struct Case {
        const char* Name;
        float CooldownA;
        float CooldownB;
        std::function<void(Ticks&)> Drive;
        std::vector<std::string> Launches;
    };
    const Case cases[] = {
        {"a cooldown of 0 fires on the first ready tick", 0.0f, 100.0f, [](Ticks& t) { t.Tick(); }, {"A@1"}},
        {"a cooldown of 30 fires on the 30th ready tick",
         100.0f,
         30.0f,
         [](Ticks& t) { t.Tick(31); },
         {"B@30"}},
        {"an entry not ready starts its wait over",
         100.0f,
         30.0f,
         [](Ticks& t) {
             t.Tick(10);
             t.B->Ready = false;
             t.Tick();
             t.B->Ready = true;
             // Ten ready ticks are lost at the 11th, and thirty new ones end at 11 + 30 = 41.
             t.Tick(30);
         },
         {"B@41"}},
        {"two due on one tick: the first bound fires, the other starts over",
         30.0f,
         30.0f,
         [](Ticks& t) {
             t.Tick(30);
             t.Launcher->Finish(true);
             // B was due at 30 as well but was reset when A fired. Both come due again at 60, and
             // A wins once more.
             t.Tick(30);
         },
         {"A@30", "A@60"}},
        {"a release on the tick's frame starts every wait over",
         100.0f,
         30.0f,
         [](Ticks& t) {
             t.Tick(20);
             t.Tick(1, true);
             // The release falls on tick 21, so the thirty ticks after it end at 51.
             t.Tick(30);
         },
         {"B@51"}},
        {"a release on another frame changes nothing",
         100.0f,
         30.0f,
         [](Ticks& t) {
             t.Tick(20);
             // No update happens while the flag is set, so the manager never sees this release.
             t.Released = true;  // a frame between ticks
             t.Released = false;
             t.Tick(10);
         },
         {"B@30"}},
        {"readiness stands still while a hint runs, taps and all",
         30.0f,
         100.0f,
         [](Ticks& t) {
             t.Tick(20);
             t.Launcher->RunOther();  // a hint launched by its own button
             // These ticks neither add to A's 20 seconds nor clear them, despite the releases. The
             // ten that follow complete the thirty at tick 20 + 20 + 10 = 50.
             t.Tick(20, true);
             t.Launcher->Finish(true);
             t.Tick(10);
         },
         {"A@50"}},
        {"unavailable hints (hard mode, a dialog) start every wait over",
         100.0f,
         30.0f,
         [](Ticks& t) {
             t.Tick(20);
             t.Launcher->Available = false;
             t.Tick(5);
             t.Launcher->Available = true;
             // The 20 seconds before the gap are lost: 20 + 5 + 30 = 55.
             t.Tick(30);
         },
         {"B@55"}},
        {"a name without a sequence fires again each second",
         0.0f,
         30.0f,
         [](Ticks& t) {
             // A is now unknown, so it never runs or finishes, and its wait is never cleared. B
             // starts over each time A fires.
             t.Launcher->Known = {"B"};
             t.Tick(3);
         },
         {"A@1", "A@2", "A@3"}},
        {"a hint not fully performed waits its longer cooldown",
         10.0f,
         100.0f,
         [](Ticks& t) {
             t.Tick(10);
             t.Launcher->Finish(false);
             // The failed attempt raises the cooldown from 10 to 20, which puts the second launch
             // at 10 + 20 = 30.
             t.Tick(20);
         },
         {"A@10", "A@30"}},
    };
    for (const Case& c : cases) {
        Ticks ticks(c.CooldownA, c.CooldownB);
        c.Drive(ticks);
        EXPECT_EQ(ticks.Launches, c.Launches) << c.Name;
    }
}

TEST(HintsLaunchManagerTest, AFinishedHintTellsItsEntryAndAFiringOneStartsTheOthersOver) {
    Ticks ticks(0.0f, 30.0f);
    ticks.A->Ready = false;
    ticks.Tick(29);
    ticks.A->Ready = true;
    // A's cooldown of 0 makes it due at once. It comes first in the order, so B's count stops at
    // 29 and is reset.
    ticks.Tick();
    EXPECT_EQ(ticks.Launches, std::vector<std::string>{"A@30"}) << "A fired before B's 30th tick";
    ticks.Launcher->Finish(false);
    EXPECT_EQ(ticks.A->Finished, std::vector<bool>{false});
    // Keeps A from firing again, so that B's count can be watched alone.
    ticks.A->Ready = false;
    ticks.Tick(29);
    EXPECT_EQ(ticks.Launches.size(), 1u) << "B counts again from zero";
    // The 30th tick since the reset, which is 30 + 30 = 60 overall.
    ticks.Tick();
    EXPECT_EQ(ticks.Launches.back(), "B@60");
}

}  // namespace
}  // namespace Tutorial
