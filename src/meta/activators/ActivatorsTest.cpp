/*
 * Tests the controller that switches activators, then the hammer and the replacement field on
 * their own. The controller tests use blockers set by hand and an activator that records its
 * calls, so both the values and their number can be compared. The hammer and field tests call
 * AllowActivation directly on fakes. They often switch it off and on again, because these
 * activators look at the quest and the part only when the flag changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "meta/activators/ActivatorHammer.h"
#include "meta/activators/ActivatorReplacementField.h"
#include "meta/activators/ActivatorsController.h"
#include "meta/activators/BaseActivatorsBlocker.h"
#include "meta/testing/RocketFakes.h"

namespace Meta::RocketLogic {
namespace {

using namespace testing;

class FakeBlocker final : public BaseActivatorsBlocker {
public:
    // Opens the base class's setter to the tests, so a blocker can be made busy or free at will.
    void Set(bool value) { SetActiveBlocker(value); }
};

class RecordingActivator final : public IQuestActivator {
public:
    void AllowActivation(bool isAllowed) override { Calls.push_back(isAllowed); }
    std::vector<bool> Calls;
};

// Holds a controller with one recording activator and keeps the blockers under their fake type, so
// that tests can still call Set on them.
struct Controller {
    explicit Controller(std::vector<std::shared_ptr<FakeBlocker>> list) : Blockers(std::move(list)) {
        // A vector of fake pointers does not convert to a vector of interface pointers, so the
        // elements are converted one by one.
        std::vector<std::shared_ptr<IActivatorsBlocker>> blockers(Blockers.begin(), Blockers.end());
        Target = std::make_unique<ActivatorsController>(
            std::vector<std::shared_ptr<IQuestActivator>>{Activator}, blockers);
        // Subscribed before Start, so the change raised during Start is recorded as well.
        Target->OnChangeActivity().Add([this](bool value) { Changes.push_back(value); });
    }
    std::vector<std::shared_ptr<FakeBlocker>> Blockers;
    std::shared_ptr<RecordingActivator> Activator = std::make_shared<RecordingActivator>();
    std::unique_ptr<ActivatorsController> Target;
    std::vector<bool> Changes;
};

TEST(ActivatorsControllerTest, WithoutABusyBlockerTheActivatorsAreEnabledOnceAtStart) {
    Controller c({std::make_shared<FakeBlocker>()});
    c.Target->Start();
    EXPECT_TRUE(c.Target->IsActivatorsEnabled());
    // The controller begins disabled, which makes this first switch a real change: one notice and
    // one call.
    EXPECT_EQ(c.Changes, std::vector<bool>{true});
    EXPECT_EQ(c.Activator->Calls, std::vector<bool>{true});
}

TEST(ActivatorsControllerTest, TheyComeBackOnlyWhenEveryBlockerIsFreeAndABlockerIsListedOnce) {
    auto first = std::make_shared<FakeBlocker>();
    auto second = std::make_shared<FakeBlocker>();
    first->Set(true);
    Controller c({first, second});
    c.Target->Start();
    EXPECT_FALSE(c.Target->IsActivatorsEnabled()) << "a quest still cooling blocks from the start";
    // Already disabled at the start, so staying disabled raises no notice.
    EXPECT_TRUE(c.Changes.empty());
    // The second blocker becomes busy before the first is freed. The busy list goes from one entry
    // to two and back to one, never empty, so the activators stay off until the second is freed
    // too.
    second->Set(true);
    first->Set(false);
    EXPECT_FALSE(c.Target->IsActivatorsEnabled());
    second->Set(false);
    EXPECT_TRUE(c.Target->IsActivatorsEnabled());
    EXPECT_EQ(c.Changes, std::vector<bool>{true});
    second->Set(true);
    // The repeat must not add a second entry; if it did, the single Set(false) below would leave
    // one behind and the activators would stay off.
    second->Set(true);
    EXPECT_TRUE(c.Target->HasActiveBlockers());
    second->Set(false);
    EXPECT_FALSE(c.Target->HasActiveBlockers()) << "listed once, removed once";
    EXPECT_EQ(c.Changes, (std::vector<bool>{true, false, true}));
}

TEST(ActivatorsControllerTest, AForcedUpdateShowsEveryActivatorTheOtherStateAndBack) {
    Controller c({std::make_shared<FakeBlocker>()});
    c.Target->Start();
    // Drops the call made by Start, so that just the forced update is compared.
    c.Activator->Calls.clear();
    c.Target->ForceUpdateStatus();
    EXPECT_EQ(c.Activator->Calls, (std::vector<bool>{false, true}));
    // This sends an ordinary false, which is cleared as well; the forced update then starts from
    // the disabled state and shows the reverse pair.
    c.Blockers[0]->Set(true);
    c.Activator->Calls.clear();
    c.Target->ForceUpdateStatus();
    EXPECT_EQ(c.Activator->Calls, (std::vector<bool>{true, false}));
    EXPECT_THROW(c.Target->AddBlocker(std::make_shared<FakeBlocker>()), std::logic_error);
}

// A hammer for the part of quest "Body" that depends on quest "Nozzles"; the fakes are public so
// that a test can change what the hammer will see.
struct Hammer {
    std::shared_ptr<FakeQuest> Quest = std::make_shared<FakeQuest>("Body");
    std::shared_ptr<FakeQuest> Dependency = std::make_shared<FakeQuest>("Nozzles");
    std::shared_ptr<FakePart> Part = std::make_shared<FakePart>();
    std::shared_ptr<FakeHammers> Hammers = std::make_shared<FakeHammers>();
    ActivatorHammer Target{Quest, {Dependency}, Part, Hammers, {10.0f, 20.0f}};
};

TEST(ActivatorHammerTest, AHammerWaitsForItsDependenciesThenOpensThePanel) {
    Hammer h;
    h.Target.AllowActivation(true);
    EXPECT_TRUE(h.Hammers->Shown.empty()) << "the dependency has no bought grade";
    h.Dependency->Bought = true;
    h.Target.AllowActivation(true);
    EXPECT_TRUE(h.Hammers->Shown.empty()) << "the same state changes nothing";
    // Off and on again makes the hammer look at its dependency anew, and now it finds the bought
    // grade.
    h.Target.AllowActivation(false);
    h.Target.AllowActivation(true);
    ASSERT_EQ(h.Hammers->Shown.size(), 1u);
    // Runs the callback stored for the shown hammer, as a player's click would.
    h.Hammers->Clicks[h.Hammers->Shown[0]]();
    EXPECT_EQ(h.Quest->PanelShown, 1);
}

TEST(ActivatorHammerTest, ABuiltPartOrOneOfTheOtherDesignHasNoHammer) {
    Hammer h;
    h.Dependency->Bought = true;
    h.Part->InDesign = false;
    h.Target.AllowActivation(true);
    EXPECT_FALSE(h.Target.HasHammer());
    h.Part->InDesign = true;
    h.Target.AllowActivation(false);
    h.Target.AllowActivation(true);
    EXPECT_TRUE(h.Target.HasHammer()) << "switching the design shows it";
    // Buying does nothing to the hammer by itself. The next call removes it, and the one after
    // finds the quest completed and creates none.
    h.Quest->Bought = true;
    h.Target.AllowActivation(false);
    h.Target.AllowActivation(true);
    EXPECT_FALSE(h.Target.HasHammer()) << "the first grade takes the hammer away";
    EXPECT_TRUE(h.Hammers->Shown.empty());
}

TEST(ActivatorReplacementFieldTest, OnlyABuiltPartGetsAFieldWhichFlipsToItsDesign) {
    auto quest = std::make_shared<FakeQuest>("Windows");
    auto part = std::make_shared<FakePart>();
    auto window = std::make_shared<FakeReplacementWindow>();
    ActivatorReplacementField field(quest, {}, part, window);
    // Not bought yet, so allowing activation opens no field.
    field.AllowActivation(true);
    EXPECT_TRUE(window->Fields.empty());
    quest->Bought = true;
    quest->Selected = "Windows2";
    // No field exists at this point, so the window is also asked to deactivate one it does not
    // have.
    field.AllowActivation(false);
    field.AllowActivation(true);
    ASSERT_EQ(window->Fields.count("Windows"), 1u);
    EXPECT_EQ(window->Fields["Windows"], "Windows2");
    // Changed after the field was opened: the click has to see the present design, flip it once,
    // hide the window and show the quest's panel.
    part->InDesign = false;
    window->Clicks["Windows"]();
    EXPECT_EQ(window->Flipped, 1);
    EXPECT_EQ(window->Hidden, 1);
    EXPECT_EQ(quest->PanelShown, 1);
    field.AllowActivation(false);
    EXPECT_TRUE(window->Fields.empty());
}

}  // namespace
}  // namespace Meta::RocketLogic
