/*
 * Checks the panels from their text helpers up to whole widgets on a stage. The helpers are called
 * directly with chosen times and a fake loader. The panels are built on the stage's root with real
 * state, version and experiment objects, then driven through their public switches, with the label
 * texts, the visible objects and the shared state compared after the presses. Set-up order
 * matters: where the first draw or post is checked, the root stays inactive until the widgets or
 * listeners are in place.
 */
#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "devtools/panels/AdsPanels.h"
#include "shell/testing/WidgetStage.h"

namespace Development {
namespace {

TEST(DevelopmentAdsInfoTest, TheLaunchCooldownCountsDownToNothing) {
    using namespace std::chrono_literals;
    // Lets the cases be written in whole seconds, whatever unit the platform's time span counts
    // in.
    const auto at = [](std::chrono::seconds since) {
        return DevelopmentAdsInfoBehaviour::Left(std::chrono::duration_cast<platform::TimeSpan>(since));
    };
    EXPECT_EQ(at(0s), "01:30");
    // 90 - 89 leaves one second, the last value before the countdown reads as over.
    EXPECT_EQ(at(89s), "00:01");
    EXPECT_EQ(at(90s), "00:00");
    // Far past the end the rest is -510 seconds, which must show as nothing left and not as a
    // negative time.
    EXPECT_EQ(at(600s), "00:00");
}

// A loader whose answers are plain fields, so that a case can pair any status with any error and
// cooldown. LoaderReport takes the common loader interface, so one kind of loader is enough to
// test it.
class FakeLoader final : public Ads::IInterstitialLoader {
public:
    std::string AdUnitID() const override { return "unit-7"; }
    bool IsEnabled() const override { return Enabled; }
    platform::TimeSpan GetCurrentCooldown() const override { return Cooldown; }
    Ads::LoadingStatus GetStatus() const override { return Status; }
    std::optional<Ads::Error> GetError() const override { return Failure; }

    // As built, the loader is enabled and idle, with no error and no cooldown.
    bool Enabled = true;
    platform::TimeSpan Cooldown{};
    Ads::LoadingStatus Status = Ads::LoadingStatus::Idle;
    std::optional<Ads::Error> Failure;
};

TEST(DevelopmentAdsInfoTest, ALoaderReportsItsUnitStatusErrorAndBackOff) {
    using namespace std::chrono_literals;
    EXPECT_EQ(DevelopmentAdsInfoBehaviour::LoaderReport(nullptr), "<b>Status:</b> Not Integrated");
    // The first row is loaded yet disabled, and must read as disabled. The third has every line at
    // once, with 75 seconds shown as 01:15. The last forces a status outside the enumerators to
    // reach the "Unknown" text.
    const struct {
        bool Enabled;
        Ads::LoadingStatus Status;
        std::optional<Ads::Error> Failure;
        std::chrono::seconds Cooldown;
        const char* Report;
    } cases[] = {
        {false, Ads::LoadingStatus::Loaded, std::nullopt, 0s, "<b>ID:</b> unit-7\n<b>Status:</b> Disabled"},
        {true, Ads::LoadingStatus::Idle, std::nullopt, 0s, "<b>ID:</b> unit-7\n<b>Status:</b> Waiting..."},
        {true, Ads::LoadingStatus::Idle, Ads::Error{204, "no fill"}, 75s,
         "<b>ID:</b> unit-7\n<b>Status:</b> Loading Failed\n<b>Error:</b> 204\n<b>Load Cooldown:</b> 01:15"},
        {true, Ads::LoadingStatus::Loading, std::nullopt, 0s, "<b>ID:</b> unit-7\n<b>Status:</b> Loading..."},
        {true, Ads::LoadingStatus::Loaded, std::nullopt, 0s, "<b>ID:</b> unit-7\n<b>Status:</b> Loaded"},
        {true, static_cast<Ads::LoadingStatus>(9), std::nullopt, 0s,
         "<b>ID:</b> unit-7\n<b>Status:</b> Unknown"},
    };
    for (const auto& c : cases) {
        // A new loader for each case, so no field carries over from the one before.
        FakeLoader loader;
        loader.Enabled = c.Enabled;
        loader.Status = c.Status;
        loader.Failure = c.Failure;
        loader.Cooldown = std::chrono::duration_cast<platform::TimeSpan>(c.Cooldown);
        EXPECT_EQ(DevelopmentAdsInfoBehaviour::LoaderReport(&loader), c.Report);
    }
}

class DevelopmentAdsPanelTest : public GameView::Testing::WidgetStage, public ::testing::Test {
protected:
    // Puts each label on a child object of its own, so a panel that hides one label does not hide
    // itself or the others.
    engine::widgets::Text* Label(const char* name) {
        return m_Root->CreateChild(name)->AddComponent<engine::widgets::Text>();
    }
};

TEST_F(DevelopmentAdsPanelTest, TheExperimentsTypesAndTheStoreVersionShowWithTheirSwitches) {
    auto state = std::make_shared<Ads::State>();
    // The first flag is for interstitials and the second for rewarded videos. Both start steady,
    // so neither type line has the restart note at first.
    auto experiment = std::make_shared<Ads::AppLovinExperimentInfo>(true, false);
    auto versions = std::make_shared<Ads::VersionManager>("1.9.3");
    // A new manager ignores the store version, which would keep the version label hidden.
    versions->SetIgnoreStoreVersion(false);
    versions->SetStoreVersion("1.9.2");
    auto application = std::make_shared<platform::ApplicationInfo>();
    application->Version = "1.9.3";
    // Kept inactive until the widgets are set, so that the print started by OnEnable finds them.
    m_Root->SetActive(false);
    auto* panel = m_Root->AddComponent<DevelopmentAdsInfoBehaviour>();
    // The nulls leave out the timer, the dispatcher, the three loaders and the launcher: the panel
    // has to work without them.
    panel->Init(state, nullptr, nullptr, nullptr, nullptr, nullptr, versions, experiment, nullptr,
                application);
    panel->m_TypeLabel = Label("Type");
    panel->m_SwitchTypeButton = m_Root->CreateChild("SwitchType");
    panel->m_VersionLabel = Label("Versions");
    panel->m_VersionButtonLabel = Label("VersionButton");
    panel->m_RewardedTypeLabel = Label("RewardedType");
    panel->m_RewardedStatusButtonLabel = Label("Rewarded");
    panel->m_BannerStatusLabel = Label("Banner");
    m_Root->SetActive(true);
    // No frame has been run since the root was activated, so this also checks that the first print
    // comes without a wait.
    EXPECT_EQ(panel->m_TypeLabel->GetText(), "<b>Interstitial Type:</b> Experimental");
    EXPECT_TRUE(panel->m_SwitchTypeButton->IsActiveSelf());
    EXPECT_EQ(panel->m_RewardedTypeLabel->GetText(), "<b>Rewarded Video Type:</b> Default");
    // A build newer than the store's is in review: both versions in red.
    EXPECT_EQ(
        panel->m_VersionLabel->GetText(),
        "<b>Build App Version:</b> <color=\"red\">1.9.3\n<b>Store App Version:</b> <color=\"red\">1.9.2");
    EXPECT_EQ(panel->m_VersionButtonLabel->GetText(), "Ignore Store Version");
    // Rewarded videos are on in a new state, so the button offers to skip them.
    EXPECT_EQ(panel->m_RewardedStatusButtonLabel->GetText(), "Skip");
    EXPECT_EQ(panel->m_BannerStatusLabel->GetText(), "<b>Status:</b> Not Integrated");

    panel->SwitchInterstitialType();
    // The running type stays as it was and only the next launch's changes. The two now differ,
    // which adds the note and hides the button.
    EXPECT_TRUE(experiment->IsCascadeInterstitial());
    EXPECT_FALSE(experiment->WillContinueInterstitialExperiment());
    EXPECT_EQ(panel->m_TypeLabel->GetText(),
              "<b>Interstitial Type:</b> Experimental\nRestart app to change type");
    EXPECT_FALSE(panel->m_SwitchTypeButton->IsActiveSelf());
    panel->SwitchInterstitialIgnoreVersionState();
    EXPECT_TRUE(versions->IgnoreStoreVersion());
    // Ignoring the store version hides the label's object; its old text is not looked at.
    EXPECT_FALSE(panel->m_VersionLabel->GetGameObject().IsActiveSelf());
    EXPECT_EQ(panel->m_VersionButtonLabel->GetText(), "Check Store Version");
    panel->SwitchRewardedVideoState();
    EXPECT_FALSE(state->RewardedVideoEnabled);
    EXPECT_EQ(panel->m_RewardedStatusButtonLabel->GetText(), "Do Not Skip");
}

TEST_F(DevelopmentAdsPanelTest, TheVersionCheckPanelTellsTheGateAndSwitchesIt) {
    auto versions = std::make_shared<Ads::VersionManager>("1.9.3");
    auto* panel = m_Root->AddComponent<DevelopmentVersionCheckBehaviour>();
    panel->Init(versions);
    panel->m_InfoLabel = Label("Info");
    panel->m_ButtonLabel = Label("Button");
    // The panel draws from Start, which needs a frame to run.
    Frames(1);
    EXPECT_EQ(panel->m_InfoLabel->GetText(), "<b>Store App Version:</b> Ignored");
    EXPECT_EQ(panel->m_ButtonLabel->GetText(), "Check Store Version");
    panel->SwitchVersionCheckState();
    // Once the check is on, a store version that is not known yet keeps interstitials back.
    EXPECT_EQ(panel->m_InfoLabel->GetText(),
              "<b>Store App Version:</b> ???\n<b>Disabled For Review:</b> True");
    EXPECT_EQ(panel->m_ButtonLabel->GetText(), "Ignore Store Version");
    versions->SetStoreVersion("1.9.3");
    // Setting the version on the manager does not reach the panel by itself, hence the call.
    panel->Refresh();
    // A build equal to the store's version opens the gate.
    EXPECT_EQ(panel->m_InfoLabel->GetText(),
              "<b>Store App Version:</b> 1.9.3\n<b>Disabled For Review:</b> False");

    // Without a gate the button does nothing.
    auto* ungated = m_Root->CreateChild("Ungated")->AddComponent<DevelopmentVersionCheckBehaviour>();
    ungated->m_InfoLabel = Label("UngatedInfo");
    // Init was not called on this panel, so its manager is null and the press must leave it as it
    // was.
    ungated->SwitchVersionCheckState();
    ungated->Refresh();
    EXPECT_EQ(ungated->m_InfoLabel->GetText(), "<b>Store App Version:</b> Ignored");
}

class DevelopmentAdsStateTest : public GameView::Testing::WidgetStage, public ::testing::Test {};

TEST_F(DevelopmentAdsStateTest, TheInterstitialSwitchGoesOnThenWithoutCooldownThenOff) {
    auto state = std::make_shared<Ads::State>();
    // Starting from off makes the opening pair {0, 1} and lets three presses come full circle.
    state->InterstitialEnabled = false;
    m_Root->SetActive(false);
    auto* panel = m_Root->AddComponent<DevelopmentAdsStateBehaviour>();
    panel->Init(state);
    std::vector<std::pair<int, int>> events;
    // Added while the root is inactive, so that the opening post is recorded too.
    panel->m_OnInterstitialStateChanged.AddListener(
        [&](int now, int next) { events.emplace_back(now, next); });
    m_Root->SetActive(true);
    Frames(1);
    for (int press = 0; press < 3; ++press) {
        panel->SwitchInterstitialState();
    }
    // The first pair comes from Start and the other three from the presses. A post from the enable
    // before Start would show up as a second {0, 1} at the front.
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 0}, {0, 1}}));
    EXPECT_FALSE(state->InterstitialEnabled);
    EXPECT_FALSE(state->IgnoreInterstitialCooldown);
}

}  // namespace
}  // namespace Development

#endif
