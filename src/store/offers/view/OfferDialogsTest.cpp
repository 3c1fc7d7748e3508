#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksQueue.h"
#include "shell/testing/ScreenWorld.h"
#include "store/offers/OfferTriggers.h"
#include "store/offers/view/OfferDialogs.h"
#include "store/offers/view/OfferViews.h"
#include "store/offers/view/testing/ShownPanel.h"
#include "store/testing/OffersWorld.h"

namespace OffersSystem {
namespace {

using GameTasks::TasksLocation;

// Keeps the offer its dialog was given.
class HeldOffer final : public engine::Behaviour, public IOfferComponent {
public:
    // Kept by shared pointer, so ShownOffer can still name an offer after it has ended.
    void SetItem(const OfferPtr& offer) override { Offer = offer; }
    OfferPtr Offer;
};

// Panels for the known dialog names, each with an offer component on a child; records what opened.
class NamedPanels final : public GameView::DialogManager::IDialogFactory {
public:
    explicit NamedPanels(engine::Engine& engine) : m_Engine(engine) {}
    engine::GameObject* Create(std::string_view name) override {
        if (name != "Offer" && name != "SpecialOffer" && name != "DoubleOffer") {
            // Null plays the part of a dialog that cannot be made; the manager must then return
            // null and hand out no offer.
            return nullptr;
        }
        engine::GameObject* panel = m_Engine.GetScenes().GetActiveScene().CreateObject(std::string(name));
        // The component sits on a child, so an offer reaches it only if SetItem searches below the
        // panel's root.
        panel->CreateChild("Part")->AddComponent<HeldOffer>();
        Opened.emplace_back(name);
        return panel;
    }
    std::vector<std::string> Opened;

private:
    engine::Engine& m_Engine;
};

// The offers' model with its dialogs on a queue the test reports locations to.
class OfferDialogsTest : public ::testing::Test {
protected:
    // Added before any test queues a dialog. Both kinds of task have priority 0, so the tests that
    // compare them rely on this order.
    void SetUp() override { Queue->AddTask(std::make_shared<LocationOffersTriggerTask>(Location, Dialogs)); }

    // Runs an offer through both steps of an activation: the activator starts it, then the
    // performer is told by hand. The notification flag must be set before OnActivated, which reads
    // it to decide whether to queue anything.
    OfferPtr Running(const std::string& name, const std::string& content, bool notify = true) {
        OfferPtr offer = Model.Add(name, content);
        offer->ShowNotificationOnMain = notify;
        Model.Activator->ActivateIfAvailable(name);
        Performer->OnActivated(*offer);
        return offer;
    }
    // The offer the shown dialog was given, or none.
    std::string ShownOffer() const {
        // Three answers are kept apart: "none" when no panel is shown, "no offer" when a panel is
        // shown but was handed nothing, else the offer's name.
        if (!Presenter->Shown) {
            return "none";
        }
        const auto* held = Presenter->Shown->GetComponentInChildren<HeldOffer>(true);
        return held && held->Offer ? held->Offer->Name() : "no offer";
    }

    // Members are built in the order they are declared, and later ones use earlier ones: the
    // panels need the engine, the manager needs the presenter and panels, and the performer needs
    // the manager and the model's list. Moving a line up can hand a null or unbuilt member to
    // another.
    GameView::Testing::ScreenWorld Screens;
    Testing::Offers Model;
    std::shared_ptr<Testing::ShownPanel> Presenter = std::make_shared<Testing::ShownPanel>();
    std::shared_ptr<NamedPanels> Panels = std::make_shared<NamedPanels>(*Screens.Engine);
    std::shared_ptr<OfferDialogManager> Dialogs =
        std::make_shared<OfferDialogManager>(std::make_shared<GameView::DialogManager>(Presenter, Panels));
    std::shared_ptr<GameTasks::TasksQueue> Queue = std::make_shared<GameTasks::TasksQueue>();
    std::shared_ptr<LocationOffersTrigger> Location =
        std::make_shared<LocationOffersTrigger>(Model.Activator);
    // The null launcher means that dialog tasks wait for no animation here, so readiness depends
    // on the location alone. The lambda reads Queue at each activation.
    std::shared_ptr<OfferDialogPerformer> Performer = std::make_shared<OfferDialogPerformer>(
        Dialogs, [this] { return Queue; }, nullptr, Model.List);
};

TEST_F(OfferDialogsTest, AnOfferOpensItsOwnDialogElseItsGroupsElseTheDefaultOne) {
    Dialogs->SetDialogName("Kit", "SpecialOffer");
    Dialogs->SetDialogName("Kits", "DoubleOffer");
    // Second call for "Kit": the map now holds Kit and Kits, both leading to "DoubleOffer", and
    // "SpecialOffer" is no longer reachable.
    Dialogs->SetDialogName("Kit", "DoubleOffer");
    const struct {
        const char* Name;
        const char* Group;
        const char* Dialog;
    } cases[] = {
        {"Kit", "", "DoubleOffer"},        // a later name replaces the earlier one
        {"Kit", "Kits", "DoubleOffer"},    // its own before its group's
        {"Other", "Kits", "DoubleOffer"},  // its group's
        {"Other", "Discounts", "Offer"},   // the default
        {"Other", "", "Offer"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Dialogs->GetDialogName(Offer(c.Name, std::chrono::minutes(5), c.Group)), c.Dialog)
            << c.Name << " in " << c.Group;
    }

    const auto offer = std::make_shared<Offer>("Kit", std::chrono::minutes(5));
    ASSERT_NE(Dialogs->Open(offer), nullptr);
    EXPECT_EQ(ShownOffer(), "Kit") << "the panel's offer components get the offer";
    // The factory knows no "Unknown", so this call must leave the panel opened before it in place.
    EXPECT_EQ(Dialogs->Open("Unknown", offer), nullptr);
    EXPECT_EQ(ShownOffer(), "Kit") << "an unknown dialog opens nothing";
}

TEST_F(OfferDialogsTest, ANotifyingOfferShowsAtTheNextCalmPointOfTheMainScreenOnly) {
    Running("NoAdsNewestOffer1", "NoAds");
    // None of these is one of the two locations that OfferDialogTask::IsReady accepts, so the task
    // must stay queued through all three.
    for (const std::string_view location :
         {TasksLocation::Main, TasksLocation::Global, TasksLocation::StoreOnEnter}) {
        Queue->StartNextTask(location);
        EXPECT_EQ(ShownOffer(), "none") << location;
    }
    Queue->StartNextTask(TasksLocation::MainOnCloseDialog);
    EXPECT_EQ(ShownOffer(), "NoAdsNewestOffer1");
    EXPECT_EQ(Panels->Opened, std::vector<std::string>{"Offer"});
    // The task completes only once the manager reports no open dialog, so the queue is busy until
    // the presenter closes it.
    EXPECT_TRUE(Queue->IsRunning());

    Presenter->Close();
    EXPECT_FALSE(Queue->IsRunning());
    Queue->StartNextTask(TasksLocation::MainOnEnter);
    EXPECT_EQ(ShownOffer(), "none") << "the dialog task is gone once started";
}

TEST_F(OfferDialogsTest, ThreeNotifyingOffersShowThreeDialogsOneAfterAnother) {
    Running("First", "Small");
    Running("Second", "Big");
    Running("Third", "Named");
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        // The first round enters the main screen, and the later ones follow a closed dialog, as in
        // play. The second StartNextTask of each round comes while the dialog is still open, and
        // must not start the next task.
        Queue->StartNextTask(i == 0 ? TasksLocation::MainOnEnter : TasksLocation::MainOnCloseDialog);
        shown.push_back(ShownOffer());
        Queue->StartNextTask(TasksLocation::MainOnCloseDialog);
        EXPECT_EQ(ShownOffer(), shown.back()) << "one dialog at a time";
        Presenter->Close();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"First", "Second", "Third"}));
}

TEST_F(OfferDialogsTest, AnOfferThatEndedWhileItsTaskWaitedShowsNothingAndFreesTheQueue) {
    // Three tasks are queued in order: one offer whose time runs out, one deactivated by hand, and
    // one still running. "Late" is activated after the clock moves, so the 31 minutes do not count
    // against it.
    Running("Expiring", "Small");
    Running("Given up", "Big")->Deactivate();
    Model.Clock->Advance(std::chrono::minutes(31));
    Running("Late", "NoAds");
    ASSERT_FALSE(Model.List->GetOffer("Expiring")->IsActive());

    // Each StartNextTask uses up one task. The first two find an inactive offer, open nothing and
    // complete at once, and the third opens "Late", which is why only one dialog is recorded.
    Queue->StartNextTask(TasksLocation::MainOnEnter);
    EXPECT_EQ(ShownOffer(), "none");
    EXPECT_FALSE(Queue->IsRunning()) << "nothing waits for a dialog that never opened";
    Queue->StartNextTask(TasksLocation::MainOnCloseDialog);
    EXPECT_EQ(ShownOffer(), "none") << "the given-up offer's task goes the same way";
    Queue->StartNextTask(TasksLocation::MainOnCloseDialog);
    EXPECT_EQ(ShownOffer(), "Late");
    EXPECT_EQ(Panels->Opened, std::vector<std::string>{"Offer"});
}

TEST_F(OfferDialogsTest, AnOfferWithoutNotificationQueuesNothing) {
    // With the flag off, OnActivated returns before it looks up the queue, so the one task left is
    // the one from SetUp.
    Running("Quiet", "Small", false);
    Queue->StartNextTask(TasksLocation::MainOnEnter);
    EXPECT_EQ(ShownOffer(), "none");
    EXPECT_EQ(Queue->Tasks().size(), 1u) << "only the location task";
}

TEST_F(OfferDialogsTest, ALocationOfferStartsAndOpensTheOfferDialogInOneStepWhateverItsSpecialDialog) {
    // This name must be ignored: the location task opens DefaultDialogName, so the recorded dialog
    // is "Offer" and not "SpecialOffer".
    Dialogs->SetDialogName("Autocollect", "SpecialOffer");
    const OfferPtr waiting = Model.Add("Autocollect", "Small");
    waiting->ShowNotificationOnMain = false;
    // The offer is registered but not activated; starting it is left to the trigger. It is tied to
    // entering the main screen only, so a closed dialog must not start it.
    Location->Add(std::string(TasksLocation::MainOnEnter), waiting);
    EXPECT_FALSE(Queue->WillStartNextTask(TasksLocation::MainOnCloseDialog));

    Queue->StartNextTask(TasksLocation::MainOnEnter);
    EXPECT_TRUE(waiting->IsActive());
    EXPECT_EQ(ShownOffer(), "Autocollect");
    EXPECT_EQ(Panels->Opened, std::vector<std::string>{"Offer"});
    // The activation must also reach the model's own handler, and just once.
    EXPECT_EQ(Model.Handler->Names, std::vector<std::string>{"Autocollect"});

    Presenter->Close();
    // The offer is still active after its dialog closes, so the trigger has nothing ready and the
    // task, though still queued, does not start.
    Queue->StartNextTask(TasksLocation::MainOnEnter);
    EXPECT_EQ(ShownOffer(), "none") << "a running offer is not ready again";
    EXPECT_EQ(Queue->Tasks().size(), 1u) << "the location task stays queued";
}

TEST_F(OfferDialogsTest, AtEnteringAReadyLocationOfferComesBeforeAQueuedDialog) {
    const OfferPtr location = Model.Add("Autocollect", "Small");
    location->ShowNotificationOnMain = false;
    Location->Add(std::string(TasksLocation::MainOnEnter), location);
    Running("Notified", "Big");

    // Both tasks are ready on entering, and the location task goes first. After the close only
    // "Notified" can start, since the location offer is registered for MainOnEnter alone.
    Queue->StartNextTask(TasksLocation::MainOnEnter);
    EXPECT_EQ(ShownOffer(), "Autocollect");
    Presenter->Close();
    Queue->StartNextTask(TasksLocation::MainOnCloseDialog);
    EXPECT_EQ(ShownOffer(), "Notified");
}

TEST_F(OfferDialogsTest, ANewGameDropsTheWaitingDialogsButNotTheLocationTask) {
    Running("Notified", "Big");
    // Drops the tasks whose DoNotRemove is false: the dialog task goes, the location task remains,
    // so one is left.
    Queue->ClearNotPermanentTasks();
    Queue->StartNextTask(TasksLocation::MainOnEnter);
    EXPECT_EQ(ShownOffer(), "none");
    EXPECT_EQ(Queue->Tasks().size(), 1u);
}

}  // namespace
}  // namespace OffersSystem
