/*
 * Checks when the notification request is made, which dialog it opens and that it is not repeated.
 * Each world is prepared before Start(), then an event is reported and two ticks let the stage run
 * to its end.
 */
#include "tutorial/scripts/NotificationsStageScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tutorial/catalogue/TutorialInstallers.h"
#include "tutorial/testing/BankServices.h"
#include "tutorial/testing/ScriptServices.h"
#include "tutorial/testing/TutorialWorld.h"

namespace Tutorial {
namespace {

using Names = std::vector<std::string>;

// The bank's stages with the services their scripts take; the bank's own lessons find no row.
class NotificationsWorld : public Testing::TutorialWorld {
public:
    explicit NotificationsWorld(bool showTutorial = true) {
        Game->ShowTutorial = showTutorial;
        // The bank's services are bound before the installer whose scripts take them.
        Bank.Bind(Container);
        Bank.TakeAllRows();
        Container.Install<BankTutorialInstaller>();
    }
    Testing::BankServices Bank{Dispatcher};
};

TEST(NotificationsStageScriptTest, TheFirstRequestWaitsForTheTriggerItemAndNoEarlierAnswer) {
    struct Case {
        const char* Name;
        bool Held;
        bool Asked;
        std::uint32_t Requests;
        bool BankPassed;
        Names Opened;
    };
    // The second and third rows differ in the bank's stage alone, and so in the dialog's name. The
    // last three columns of input can each change the outcome while the item is held.
    const std::vector<Case> cases{
        {"not married yet", false, false, 0, false, {}},
        {"married", true, false, 0, false, {"PushNotifications"}},
        {"after the bank's stage", true, false, 0, true, {"BankPushNotifications"}},
        {"the system was asked already", true, true, 0, false, {}},
        {"a request was made already", true, false, 1, false, {}},
    };
    for (const Case& c : cases) {
        NotificationsWorld world;
        if (c.Held) {
            world.Services.Hold("Marital1");
        }
        if (c.Asked) {
            world.Services.Notifications->Authorize();
        }
        world.Services.State->RequestsCount = c.Requests;
        if (c.BankPassed) {
            world.Progress()->MarkStageAsPassed("Bank");
        }
        world.Start();
        world.Report("Main");
        world.Tick(2);
        EXPECT_EQ(world.Services.Opened->Names, c.Opened) << c.Name;
        const bool started = !c.Opened.empty();
        // The count rises by one when the stage ran, from 0 to 1 for "married", and stays at the
        // preset 1 in the last row.
        EXPECT_EQ(world.Services.State->RequestsCount, c.Requests + (started ? 1u : 0u)) << c.Name;
        EXPECT_EQ(world.Progress()->IsPassed("Notifications"), started) << c.Name;
        EXPECT_FALSE(world.Starter()->IsRunning()) << c.Name;
    }
}

TEST(NotificationsStageScriptTest, TheRequestIsStampedAndMadeOnceAlsoWithTheTutorialOff) {
    NotificationsWorld world(false);
    world.Services.Hold("Marital1");
    world.Start();
    world.Report("MainOnEnter");
    world.Tick(2);
    EXPECT_EQ(world.Services.State->LastRequestTimeStamp, world.Services.Clock->UnixSeconds());
    EXPECT_EQ(world.Services.State->RequestsCount, 1u);
    // The whole list is compared, so a second stage starting in this world would fail the test.
    EXPECT_EQ(world.Recorder->Events, (Names{"started Notifications", "marked Notifications", "finished"}));

    // With the count back at 0 and the item still held, the request count no longer blocks the
    // stage; its passed mark has to.
    world.Services.State->RequestsCount = 0;
    world.Report("Main");
    world.Tick(2);
    EXPECT_EQ(world.Services.Opened->Names, Names{"PushNotifications"}) << "a passed stage never runs again";
}

}  // namespace
}  // namespace Tutorial
