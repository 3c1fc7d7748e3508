/*
 * Runs the rewarded-video buttons, choice dialogs and ticket buttons together against a fake
 * video, a recording activator and a real ticket balance. A typical test makes a button at a
 * location, presses it, looks the dialog up by name and taps inside it. It then compares the
 * granted calls, the balance and the results the button reported, in order. Time moves only when a
 * test ticks frames or advances the clock, so openings, closings and countdowns need an explicit
 * step. A second, smaller fixture checks the button where no advertising services are bound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/launch/RewardedVideoDialogDelegate.h"
#include "ads/launch/RewardedVideoDialogTemplates.h"
#include "ads/launch/RewardedVideoLaunchDelegate.h"
#include "ads/launch/RewardedVideoLauncher.h"
#include "ads/launch/RewardedVideoPanelBehaviour.h"
#include "ads/launch/RewardedVideoTicketsBehaviour.h"
#include "ads/testing/AdsWorld.h"
#include "ads/testing/LaunchFakes.h"
#include "core/speedup/ads/RewardedVideoRewardActivator.h"
#include "core/speedup/ads/SpeedUpReward.h"
#include "currencies/tickets/TicketsBalance.h"
#include "currencies/tickets/TicketsManager.h"
#include "currencies/tickets/TicketsProcessor.h"
#include "currencies/tickets/testing/RewardedVideoFakes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/TemplateSource.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/ads/RewardedVideoMixedButtonBehaviour.h"
#include "shell/dialogs/DefaultDialogPresenter.h"
#include "shell/dialogs/DialogManagerInstaller.h"
#include "shell/dialogs/DialogPresenterInstaller.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/dialogs/testing/DialogWorld.h"
#include "shell/testing/Texts.h"

namespace Ads {
namespace {

using L = RewardedVideoLocation;
using Testing::RecordingActivator;

// Every hint asked for, by its text.
class RecordingHints final : public GameView::IPopUpHintManager {
public:
    void Show(const std::string& text, engine::RectTransform*, GameView::PopUpHintLocation, bool) override {
        Shown.push_back(text);
    }
    std::vector<std::string> Shown;
};

// A minute for a video and half of one for a ticket, at the rocket's countdown.
class FixedSpeedUp final : public ISpeedUpReward {
public:
    // GetSpeedUp ignores its request, so this list is what limits the reward to MetaSpeedUp and
    // leaves JobSpeedUp with nothing to show.
    std::vector<RewardedVideoLocation> Locations() const override {
        return {RewardedVideoLocation::MetaSpeedUp};
    }
    SpeedUpRewardInfo GetSpeedUp(const RewardedVideoRequest&) const override {
        return {ProjectUtils::Duration::Minutes(1), ProjectUtils::Duration::Seconds(30)};
    }
};

constexpr const char* ButtonTemplate = "Test/VideoButton";

// The store's "BuyTickets" dialog, which these screens only open.
struct BuyTicketsStandIn {
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {
        {RewardedVideoLaunchBehaviour::BuyTicketsDialog, "Prefabs/BuyTicketsDialogPanel"}};
    static void Register(engine::Templates& templates) {
        templates.Register("Prefabs/BuyTicketsDialogPanel", [](engine::GameObject& root) {
            GameView::PanelParts::BuildRoot(root, {320.0f, 300.0f});
        });
    }
};

// A screen with one rewarded-video button, the dialog layer and the choice dialogs as the game
// composes them, over the fake video, a real tickets balance and the pass.
class RewardedVideoScreensTest : public ::testing::Test,
                                 public GameView::Testing::DialogWorld,
                                 public GameView::Testing::Texts {
protected:
    // Member initializers have finished before this body runs, so the launcher, the rule, the
    // hints and the balance already exist when they are bound.
    RewardedVideoScreensTest() {
        LoadGameTexts();
        UseGameFormatters();
        Stretch(*Screen);
        // One dispatcher is bound under its class and its interface, and the launcher holds the
        // same object. A post after a grant therefore reaches the panels that subscribe through
        // the interface.
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Ads.Updates);
        Container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(Ads.Updates);
        Container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);
        Container.Bind<GameView::IPopUpHintManager>().FromInstance(Hints);
        Container.Bind<IRewardedVideoLauncher>().FromInstance(Launcher);
        Container.Bind<IRewardedVideoLaunchDelegate>().FromInstance(Rule);
        // The dialog delegate reads the same tutorial and ad state as the launch rule, so a test
        // that changes one switch changes both the button's decision and the dialog's.
        Container.Bind<IRewardedVideoDialogDelegate>().FromInstance(
            std::make_shared<RewardedVideoDialogDelegate>(TutorialProgress(), Ads.AdState));
        Container.Bind<Tickets::TicketsBalance>().FromInstance(Balance);
        Container.Bind<SpeedUpReward>().FromInstance(std::make_shared<SpeedUpReward>(
            std::vector<std::shared_ptr<ISpeedUpReward>>{std::make_shared<FixedSpeedUp>()}));
        ProjectUtils::BindTemplates<RewardedVideoDialogTemplates>(Container);
        ProjectUtils::BindTemplates<BuyTicketsStandIn>(Container);
        Container.Install<GameView::DialogPresenterInstaller>();
        Container.Install<GameView::DialogManagerInstaller>();
        RewardedVideoDialogTemplates::Register(Engine->GetTemplates());
        BuyTicketsStandIn::Register(Engine->GetTemplates());
        Engine->GetTemplates().Register(ButtonTemplate, [](engine::GameObject& root) {
            root.GetRectTransform().SetSizeDelta({200.0f, 60.0f});
            root.AddComponent<engine::widgets::Image>();
            auto* button = root.AddComponent<engine::widgets::Button>();
            root.AddComponent<RewardedVideoComponent>();
            auto* launch = root.AddComponent<RewardedVideoLaunchBehaviour>();
            // The launch behaviour is not wired to clicks by itself here; this listener turns a
            // tap on the button into Activate.
            button->OnClick.AddListener(root.GetLifetime(), [launch] { launch->Activate(); });
        });
        // The layer needs the presenter, which can be resolved only after the installers above
        // have run.
        CreateLayer(Container.Resolve<GameView::DefaultDialogPresenter>());
    }

    // The button at the location, its results written down.
    RewardedVideoLaunchBehaviour* MakeButton(L location, const std::string& item = {}) {
        engine::GameObject* button =
            Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(ButtonTemplate, Screen);
        auto* component = button->GetComponent<RewardedVideoComponent>();
        // Location and item are set before the first ticks, so the launch behaviour already sees
        // its real request in those frames.
        component->SetLocation(location);
        if (!item.empty()) {
            component->SetItemName(item);
        }
        auto* launch = button->GetComponent<RewardedVideoLaunchBehaviour>();
        launch->SetCompletionHandler([this](bool result) { Results.push_back(result); });
        Tick(2);
        return launch;
    }
    // The tests look a dialog up right after this call, so the half second gives it the time to
    // open.
    void Press(RewardedVideoLaunchBehaviour& launch) {
        TapAt(launch.GetGameObject());
        TickSeconds(0.5f);
    }
    // "HealthRewardedVideo" becomes "Screen/DialogLayer/HealthRewardedVideoDialogPanel". The tests
    // read a null result as not opened or already closed.
    engine::GameObject* Dialog(std::string_view name) {
        return Find("Screen/DialogLayer/" + std::string(name) + "DialogPanel");
    }
    // The path must exist and have a text on or below it, as neither is checked before use.
    static std::string TextOf(engine::GameObject& dialog, std::string_view path) {
        return dialog.Find(path)->GetComponentInChildren<engine::widgets::Text>(true)->GetText();
    }
    // A missing object and an inactive one, or one under an inactive parent, all count as not
    // shown.
    static bool Shows(engine::GameObject& dialog, std::string_view path) {
        engine::GameObject* object = dialog.Find(path);
        return object != nullptr && object->IsActiveInHierarchy();
    }
    static std::string Sprite(engine::GameObject& dialog, std::string_view path) {
        return dialog.Find(path)->GetComponent<engine::widgets::Image>()->GetSprite();
    }

    // Members are initialized in declaration order, and the later ones use the earlier: Launcher
    // takes Ads, Balance, Granted and Video, and Rule takes Launcher, Tutorial and Ads. Moving one
    // above what it uses would hand over an object that is not built yet.
    Ads::Testing::AdsWorld Ads;
    std::shared_ptr<RecordingHints> Hints = std::make_shared<RecordingHints>();
    std::shared_ptr<Tickets::TicketsBalance> Balance = std::make_shared<Tickets::TicketsBalance>();
    // These are the three locations whose grants the tests compare; tests at other places check
    // the shown videos, the results or the dialog texts instead.
    std::shared_ptr<RecordingActivator> Granted =
        std::make_shared<RecordingActivator>(std::vector<L>{L::Health, L::CoinsStore, L::GameOver});
    // The member named Ads does not hide the namespace here, because a name before :: is looked up
    // only among namespaces, types and templates.
    std::shared_ptr<Ads::Testing::FakeRewardedVideo> Video =
        std::make_shared<Ads::Testing::FakeRewardedVideo>();
    // Health costs 3 tickets. CoinsStore is not in the cost list, and the coins test sees a price
    // of 1 for it.
    std::shared_ptr<RewardedVideoLauncher> Launcher = std::make_shared<RewardedVideoLauncher>(
        std::make_shared<RewardedVideoRewardActivator>(
            std::vector<std::shared_ptr<IRewardedVideoRewardActivator>>{Granted}),
        Ads.Updates,
        std::make_shared<TicketsManager>(
            std::vector<std::shared_ptr<ITicketsCostComponent>>{
                std::make_shared<Ads::Testing::FixedCost>(std::vector<L>{L::Health}, 3)},
            std::make_shared<Tickets::TicketsProcessor>(Balance)),
        Ads.Pass, Video);
    std::shared_ptr<Ads::Testing::FakeTutorial> Tutorial = std::make_shared<Ads::Testing::FakeTutorial>();
    std::shared_ptr<RewardedVideoLaunchDelegate> Rule =
        std::make_shared<RewardedVideoLaunchDelegate>(Launcher, TutorialProgress(), Ads.AdState);
    // Answers in the order they came, so a test can tell one answer from two as well as true from
    // false.
    std::vector<bool> Results;

private:
    di::Optional<Tutorial::ITutorialProgress> TutorialProgress() const {
        return std::shared_ptr<Tutorial::ITutorialProgress>(Tutorial);
    }
};

TEST_F(RewardedVideoScreensTest, AWatchedVideoInTheHealthDialogGrantsItsRewardAndClosesTheDialog) {
    RewardedVideoLaunchBehaviour* launch = MakeButton(L::Health, "VideoHealth");
    Press(*launch);
    engine::GameObject* dialog = Dialog("HealthRewardedVideo");
    ASSERT_NE(dialog, nullptr);
    // The item was set on the button's component, so finding it on the dialog's own component
    // shows that the request was carried across.
    EXPECT_EQ(dialog->GetComponent<RewardedVideoComponent>()->GetRewardedVideoRequest().Item, "VideoHealth");
    EXPECT_EQ(TextOf(*dialog, "Title"), "Restore health");
    EXPECT_TRUE(Shows(*dialog, "VideoButton/VideoMark"));
    EXPECT_EQ(TextOf(*dialog, "VideoButton"), "Watch video");

    TapAt(*dialog->Find("VideoButton"));
    ASSERT_EQ(Video->Shown, std::vector<L>{L::Health});
    EXPECT_TRUE(Results.empty()) << "nothing before the video ends";
    Video->Finish(true);
    // The last field is the tickets flag, false because a video paid for this reward.
    EXPECT_EQ(Granted->Calls, (std::vector<RecordingActivator::Call>{{L::Health, "VideoHealth", false}}));
    EXPECT_EQ(Results, std::vector<bool>{true});
    TickSeconds(1.0f);
    EXPECT_EQ(Dialog("HealthRewardedVideo"), nullptr) << "closed after the choice";
}

TEST_F(RewardedVideoScreensTest, AVideoClosedEarlyGrantsNothingAndAnswersFalseOnce) {
    Press(*MakeButton(L::GameOver));
    // GameOver opens the plain "RewardedVideo" dialog, unlike Health and CoinsStore, which have
    // dialogs of their own.
    engine::GameObject* dialog = Dialog("RewardedVideo");
    ASSERT_NE(dialog, nullptr);
    TapAt(*dialog->Find("VideoButton"));
    Video->Finish(false);
    EXPECT_TRUE(Granted->Calls.empty());
    EXPECT_EQ(Results, std::vector<bool>{false});
    TickSeconds(1.0f);
    EXPECT_EQ(Dialog("RewardedVideo"), nullptr) << "a choice was made: the dialog goes";
    // The dialog has closed by now, and closing without a choice also answers false. A second
    // false here would mean that the choice already made was forgotten.
    EXPECT_EQ(Results, std::vector<bool>{false}) << "its going is no second answer";
}

TEST_F(RewardedVideoScreensTest, ClosingTheChoiceWithoutChoosingAnswersFalse) {
    Press(*MakeButton(L::Health));
    ASSERT_NE(Dialog("HealthRewardedVideo"), nullptr);
    TapAt(*Dialog("HealthRewardedVideo")->Find("CloseButton"));
    // The panel itself passes on false only from a video, so this answer comes from closing the
    // dialog. It is there right after the tap, without a tick.
    EXPECT_EQ(Results, std::vector<bool>{false});
    EXPECT_TRUE(Granted->Calls.empty());
}

TEST_F(RewardedVideoScreensTest, TheCoinsDialogStaysOpenAfterTicketsAndReportsItsClosingToo) {
    Balance->Set(4);
    Press(*MakeButton(L::CoinsStore));
    engine::GameObject* dialog = Dialog("CoinsRewardedVideo");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(*dialog, "Balance"), "You have 4 tickets");
    EXPECT_EQ(TextOf(*dialog, "TicketsButton"), "Pay 1 ticket");
    TapAt(*dialog->Find("TicketsButton"));
    // The price is 1, so 4 tickets become 3, and the grant carries the tickets flag.
    EXPECT_EQ(Balance->Value(), 3u);
    EXPECT_EQ(Granted->Calls, (std::vector<RecordingActivator::Call>{{L::CoinsStore, "", true}}));
    EXPECT_EQ(Results, std::vector<bool>{true});
    TickSeconds(1.0f);
    ASSERT_EQ(Dialog("CoinsRewardedVideo"), dialog) << "the coins dialog stays";
    EXPECT_EQ(TextOf(*dialog, "Balance"), "You have 3 tickets") << "refreshed by the post";
    TapAt(*dialog->Find("CloseButton"));
    // The dialog outlives its purchase, so its closing is reported as an event of its own: true
    // for the tickets, then false for the close button.
    EXPECT_EQ(Results, (std::vector<bool>{true, false}));
}

TEST_F(RewardedVideoScreensTest, TooFewTicketsLookDisabledAndAPressOffersMoreWithoutAnAnswer) {
    // One ticket short of the Health price of 3. The panel compares 2 < 3, which gives the
    // disabled look and, on a press, the purchase dialog instead of a payment.
    Balance->Set(2);
    Press(*MakeButton(L::Health));
    engine::GameObject* dialog = Dialog("HealthRewardedVideo");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(*dialog, "Balance"), "You have 2 tickets");
    EXPECT_EQ(TextOf(*dialog, "TicketsButton"), "Pay 3 tickets");
    EXPECT_EQ(Sprite(*dialog, "TicketsButton"), "button_disabled");
    TapAt(*dialog->Find("TicketsButton"));
    TickSeconds(1.0f);
    EXPECT_NE(Dialog("BuyTickets"), nullptr);
    EXPECT_EQ(Balance->Value(), 2u);
    // Opening the purchase dialog is not a choice, so neither true nor false is reported yet.
    EXPECT_TRUE(Results.empty());
    EXPECT_TRUE(Granted->Calls.empty());
}

TEST_F(RewardedVideoScreensTest, WithVideosOffTheMarkHidesAndTheVideoButtonGrantsAtOnceEvenWithNoneLoaded) {
    // With videos switched off the dialog delegate asks for a skip. ShowVideo tests that first and
    // rewards at once, so the missing video below does not matter.
    Ads.AdState->RewardedVideoEnabled = false;
    Video->Loaded = false;
    Press(*MakeButton(L::Health));
    engine::GameObject* dialog = Dialog("HealthRewardedVideo");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Shows(*dialog, "VideoButton/VideoMark"));
    // The look follows the video state and not the skip rule, so a button drawn as disabled still
    // grants in this case.
    EXPECT_EQ(Sprite(*dialog, "VideoButton"), "button_disabled") << "no video loaded";
    TapAt(*dialog->Find("VideoButton"));
    EXPECT_TRUE(Video->Shown.empty());
    EXPECT_EQ(Granted->Calls, (std::vector<RecordingActivator::Call>{{L::Health, "", false}}));
    EXPECT_EQ(Results, std::vector<bool>{true});
}

TEST_F(RewardedVideoScreensTest, APassInItsCooldownCountsDownAndThenServesThePress) {
    // An hour of the booster makes the pass active, and the activation then starts its cooldown.
    // It was activated for CoinsStore, yet the GameOver dialog waits too: 10 seconds have passed
    // and 20 remain, so the cooldown lasts 30 seconds.
    Ads.Boosters->AddDuration(RewardedVideoPass::BoosterName, std::chrono::hours(1), false);
    Ads.Pass->Activate("CoinsStore");
    Ads.Clock.Advance(10.0);
    Press(*MakeButton(L::GameOver));
    engine::GameObject* dialog = Dialog("RewardedVideo");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Shows(*dialog, "VideoButton/VideoMark")) << "the pass needs no video";
    EXPECT_EQ(TextOf(*dialog, "VideoButton"), "Video in 00:20");
    EXPECT_EQ(Sprite(*dialog, "VideoButton"), "button_disabled");
    // In cooldown the press gives only the hint. It starts no video and reports no result, so the
    // dialog stays open for the second try.
    TapAt(*dialog->Find("VideoButton"));
    EXPECT_EQ(Hints->Shown, std::vector<std::string>{"GUI/NotReadyYet"});
    EXPECT_TRUE(Results.empty());

    // The cooldown keeps the panel refreshing in Update, so one tick after the clock moves is
    // enough: 20 - 5 = 15, then 15 - 15 = 0, which brings back the ready text.
    Ads.Clock.Advance(5.0);
    Tick();
    EXPECT_EQ(TextOf(*dialog, "VideoButton"), "Video in 00:15") << "ticks every frame";
    Ads.Clock.Advance(15.0);
    Tick();
    EXPECT_EQ(TextOf(*dialog, "VideoButton"), "Watch video");
    TapAt(*dialog->Find("VideoButton"));
    EXPECT_TRUE(Video->Shown.empty());
    EXPECT_EQ(Granted->Calls, (std::vector<RecordingActivator::Call>{{L::GameOver, "", false}}));
    EXPECT_EQ(Results, std::vector<bool>{true});
}

TEST_F(RewardedVideoScreensTest, AVideoPlaceWithoutALoadedVideoShowsTheNotReadyHintAndAnswersFalse) {
    Video->Loaded = false;
    // TicketsMain goes straight to the video without a choice dialog. The hint and the false
    // answer therefore come from the launch button and not from a panel.
    Press(*MakeButton(L::TicketsMain));
    EXPECT_EQ(Hints->Shown, std::vector<std::string>{"GUI/NotReadyYet"});
    EXPECT_EQ(Results, std::vector<bool>{false});
    EXPECT_EQ(Dialog("RewardedVideo"), nullptr);
    Video->Loaded = true;
    // Presses the button already on the screen, because MakeButton would create a second one.
    Press(*Screen->GetComponentInChildren<RewardedVideoLaunchBehaviour>());
    EXPECT_EQ(Video->Shown, std::vector<L>{L::TicketsMain});
}

TEST_F(RewardedVideoScreensTest, DuringTheTutorialThePressGrantsAtOnceWithoutADialog) {
    // A running tutorial makes the rule grant on the press itself, so the dialog is left out and
    // the answer is there without a further tap.
    Tutorial->Running = true;
    Press(*MakeButton(L::Health));
    EXPECT_EQ(Dialog("HealthRewardedVideo"), nullptr);
    EXPECT_EQ(Granted->Calls, (std::vector<RecordingActivator::Call>{{L::Health, "", false}}));
    EXPECT_EQ(Results, std::vector<bool>{true});
}

TEST_F(RewardedVideoScreensTest, TheSpeedUpChoiceShowsWhatAVideoAndATicketTakeOffAndNothingWhereNothingIs) {
    Press(*MakeButton(L::MetaSpeedUp, "Nozzles1"));
    engine::GameObject* dialog = Dialog("SpeedUpRewardedVideo");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(*dialog, "VideoReward"), "\u22121 minute");
    EXPECT_EQ(TextOf(*dialog, "TicketsReward"), "\u221230 seconds");
    TapAt(*dialog->Find("CloseButton"));
    // The next dialog has the same name and is looked up by it, so the first one must be gone
    // before the second press.
    TickSeconds(1.0f);

    Press(*MakeButton(L::JobSpeedUp, "Job1.1"));
    dialog = Dialog("SpeedUpRewardedVideo");
    ASSERT_NE(dialog, nullptr);
    // FixedSpeedUp does not list JobSpeedUp, so both reward texts are empty while the dialog still
    // opens.
    EXPECT_EQ(TextOf(*dialog, "VideoReward"), "");
    EXPECT_EQ(TextOf(*dialog, "TicketsReward"), "");
}

TEST_F(RewardedVideoScreensTest, AnActivationHandlerSayingNoStopsThePressBeforeAnything) {
    RewardedVideoLaunchBehaviour* launch = MakeButton(L::Health);
    int asked = 0;
    // The handler is asked once per press, before the rule acts. Its refusal ends the press
    // without even a false answer.
    launch->SetActivationHandler([&asked] {
        ++asked;
        return false;
    });
    Press(*launch);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Dialog("HealthRewardedVideo"), nullptr);
    EXPECT_TRUE(Results.empty());
}

TEST_F(RewardedVideoScreensTest, AResultAfterTheButtonIsGoneReachesNoOne) {
    // TicketsMain is used because its press starts the video directly, with no dialog in between.
    RewardedVideoLaunchBehaviour* launch = MakeButton(L::TicketsMain);
    Press(*launch);
    launch->GetGameObject().Destroy();
    Tick();
    // The button drops a late result once it is destroyed, whereas a panel's listeners are copied
    // into the video callback and still hear it.
    Video->Finish(true);
    EXPECT_TRUE(Results.empty());
}

// The mixed button's look by the way the rule gives.
TEST_F(RewardedVideoScreensTest, TheMixedButtonShowsWhatAPressWillDo) {
    engine::GameObject* object = Screen->CreateChild("Mixed");
    auto* component = object->AddComponent<RewardedVideoComponent>();
    auto* skins = object->AddComponent<ProjectUtils::ButtonWithSkinsBehaviour>();
    auto* mixed = object->AddComponent<RewardedVideoMixedButtonBehaviour>();
    // The object is built by hand and not by the factory, so the test passes the services to Init
    // itself.
    mixed->Init(std::shared_ptr<IRewardedVideoLaunchDelegate>(Rule),
                std::shared_ptr<IRewardedVideoLauncher>(Launcher), Localization);
    mixed->m_Button = skins;
    mixed->m_VideoIndicator = object->CreateChild("Mark");
    mixed->m_Label = object->AddComponent<engine::widgets::Text>();
    mixed->m_Text = "GUI/WatchVideo";
    // The text set here wins over the m_Text key, as the label after the refresh shows, but
    // SetText alone does not write to the label.
    mixed->SetText("Restore health");
    EXPECT_EQ(mixed->m_Label->GetText(), "") << "nothing before the first refresh";

    component->SetLocation(L::Health);
    mixed->UpdateView(false);
    // States are compared by address, so LastState must point to the very object the class holds.
    // Health gets the PassAvailable look although this test activates no pass: a press there opens
    // a choice and needs no loaded video.
    EXPECT_EQ(mixed->LastState(), &RewardedVideoMixedButtonBehaviour::PassAvailable);
    EXPECT_EQ(skins->GetCurrentSkin()->m_Name, "Normal");
    EXPECT_FALSE(mixed->m_VideoIndicator->IsActiveSelf());
    EXPECT_EQ(mixed->m_Label->GetText(), "Restore health");

    Video->Loaded = false;
    component->SetLocation(L::TicketsMain);
    mixed->UpdateView(false);
    EXPECT_EQ(mixed->LastState(), &RewardedVideoMixedButtonBehaviour::AdNotLoaded);
    EXPECT_EQ(skins->GetCurrentSkin()->m_Name, "Disabled");
    EXPECT_TRUE(mixed->m_VideoIndicator->IsActiveSelf());
    Video->Loaded = true;
    // Only a tick and no UpdateView: in the AdNotLoaded state the button keeps checking by itself
    // and notices the loaded video.
    Tick();
    EXPECT_EQ(mixed->LastState(), &RewardedVideoMixedButtonBehaviour::AdAvailable) << "wakes up by itself";
}

TEST_F(RewardedVideoScreensTest, TheTicketsOnlyButtonPaysWhenTheBalanceCoversThePriceAndSaysWhether) {
    engine::GameObject* object = Screen->CreateChild("Tickets");
    object->AddComponent<RewardedVideoComponent>()->SetLocation(L::Health);
    auto* tickets = object->AddComponent<RewardedVideoTicketsBehaviour>();
    tickets->Init(std::shared_ptr<IRewardedVideoLauncher>(Launcher), Localization);
    tickets->m_CounterLabel = object->AddComponent<engine::widgets::Text>();
    tickets->m_Format = "GUI/TicketsBalance";
    tickets->m_ButtonLabel = object->CreateChild("Label")->AddComponent<engine::widgets::Text>();
    tickets->m_Text = "GUI/PayTickets";
    std::vector<bool> rewarded;
    tickets->m_OnRewarded.AddListener([&rewarded](bool covered) { rewarded.push_back(covered); });

    // One ticket below the price of 3, so Activate pays nothing, grants nothing and reports false.
    Balance->Set(2);
    tickets->UpdateView(false);
    EXPECT_EQ(tickets->m_CounterLabel->GetText(), "You have 2 tickets");
    EXPECT_EQ(tickets->m_ButtonLabel->GetText(), "Pay 3 tickets");
    tickets->Activate();
    EXPECT_EQ(Balance->Value(), 2u);
    EXPECT_TRUE(Granted->Calls.empty());

    // Exactly the price, which is the smallest balance that pays: 3 - 3 leaves 0. The listener
    // then holds false from the first press and true from this one.
    Balance->Set(3);
    tickets->Activate();
    EXPECT_EQ(Balance->Value(), 0u);
    EXPECT_EQ(Granted->Calls, (std::vector<RecordingActivator::Call>{{L::Health, "", true}}));
    EXPECT_EQ(rewarded, (std::vector<bool>{false, true}));
}

// Binds no launcher, launch delegate or dialog delegate, so the launch behaviour has to manage
// without them.
class WithoutAdvertisingScreensTest : public ::testing::Test, public GameView::Testing::DialogWorld {};

TEST_F(WithoutAdvertisingScreensTest, TheButtonHidesAndAPressDoesNothing) {
    Engine->GetTemplates().Register(ButtonTemplate, [](engine::GameObject& root) {
        root.AddComponent<RewardedVideoComponent>();
        root.AddComponent<RewardedVideoLaunchBehaviour>();
    });
    engine::GameObject* button =
        Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(ButtonTemplate, Screen);
    Tick();
    EXPECT_FALSE(button->IsActiveSelf());
    bool called = false;
    auto* launch = button->GetComponent<RewardedVideoLaunchBehaviour>();
    launch->SetCompletionHandler([&called](bool) { called = true; });
    // Called directly because the button has hidden itself and this template wires no click. The
    // handler must stay silent, with not even a false answer.
    launch->Activate();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Ads
