/*
 * Drives the cascade loaders, ads, experiment info and set-up against a fake ad service that
 * records the calls it receives. A test raises the service's events by hand, such as a failed load
 * or a hidden ad, and then checks the recorded calls and the state. No real time passes: the
 * loaders move on only through Tick with a given number of seconds. The ids are one letter for
 * default units and a letter with a digit for cascade units, so the expected lists show which kind
 * was used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/cascade/AppLovinExperiment.h"
#include "ads/cascade/CascadeAds.h"
#include "ads/mediation/AppLovinService.h"
#include "ads/testing/AdsWorld.h"
#include "frame/save/ValueContainers.h"

namespace Ads {
namespace {

using platform::IAdMediation;

const std::vector<std::string> Interstitials{"i1", "i2", "i3"};
const std::vector<std::string> Videos{"v1", "v2", "v3"};

// The banner is added first, yet the set-up is expected to list it last, which shows that the
// order comes from the set-up and not from this collection.
AppLovinAdUnitCollection Units() {
    AppLovinAdUnitCollection units;
    units.AddAdUnit(AppLovinAdUnitType::Banner, "b");
    units.AddAdUnit(AppLovinAdUnitType::DefaultInterstitial, "i");
    units.AddAdUnits(AppLovinAdUnitType::CascadeInterstitial, Interstitials);
    units.AddAdUnit(AppLovinAdUnitType::DefaultRewardedVideo, "v");
    units.AddAdUnits(AppLovinAdUnitType::CascadeRewardedVideo, Videos);
    return units;
}

class CascadeTest : public ::testing::Test, protected Testing::AdsWorld {
protected:
    void SetUp() override { Service->InitializedFlag = true; }
};

// Covers one loader through three attempts in a row, so each block depends on the state left by
// the one before. The cooldown in particular carries over from the first failed attempt to the
// second.
TEST_F(CascadeTest, NoFillWalksDownTheListAndAnyOtherEndUsesTheBackOff) {
    CascadeAppLovinRewardedVideoLoader loader(Service, Videos, Updates, &GetReloadAdCooldown, Pass, AdState);
    loader.Tick(0.0f);
    EXPECT_EQ(Service->RewardedLoads, std::vector<std::string>{"v1"});
    // No Tick stands between the failures, so the move to the next unit has to happen inside the
    // failure event itself.
    Service->RewardedLoadFailed("v1", IAdMediation::NoFillErrorCode);
    Service->RewardedLoadFailed("v2", IAdMediation::NoFillErrorCode);
    EXPECT_EQ(Service->RewardedLoads, (std::vector<std::string>{"v1", "v2", "v3"}))
        << "at once, one after another";
    EXPECT_EQ(loader.GetStatus(), LoadingStatus::Loading);
    EXPECT_FALSE(loader.GetError()) << "no error kept on the way";
    EXPECT_EQ(loader.AdUnitID(), "v3");

    Service->RewardedLoadFailed("v3", IAdMediation::NoFillErrorCode);
    EXPECT_EQ(loader.GetStatus(), LoadingStatus::Idle) << "no fill on the last one ends the attempt";
    // Three units failed but only one attempt did, so the cooldown is the first step of 2 seconds.
    EXPECT_EQ(loader.GetCurrentCooldown(), Testing::Seconds(2));
    loader.Tick(2.0f);
    EXPECT_EQ(Service->RewardedLoads.back(), "v1") << "the next attempt starts from the first";

    // Here v2 and v3 are not tried: only a no fill leads on to the next unit. As the second failed
    // attempt in a row it raises the cooldown from 2 to 4 seconds.
    Service->RewardedLoadFailed("v1", IAdMediation::InvalidAdUnitErrorCode);
    EXPECT_EQ(loader.GetStatus(), LoadingStatus::Idle) << "another code ends the attempt at once";
    ASSERT_TRUE(loader.GetError());
    EXPECT_EQ(loader.GetError()->Code, IAdMediation::InvalidAdUnitErrorCode);
    EXPECT_EQ(loader.GetCurrentCooldown(), Testing::Seconds(4));

    loader.Tick(4.0f);
    // The loader is on v1 at this point, so a load reported for v2 shows that the whole list is
    // accepted and not just the current unit.
    Service->RewardedLoaded("v2");
    EXPECT_EQ(loader.GetStatus(), LoadingStatus::Loaded) << "any ad unit of the list";
    Service->RewardedLoaded("x");
    Service->RewardedHidden("x");
    EXPECT_EQ(loader.GetStatus(), LoadingStatus::Loaded) << "not one of the list";
}

// The same loader is ticked with the gate closed and then open. The second Tick adds no time, so a
// closed gate must not have cost a cooldown.
TEST_F(CascadeTest, TheInterstitialCascadeFollowsTheGate) {
    CascadeAppLovinInterstitialLoader loader(Service, Interstitials, Updates, &GetReloadAdCooldown, Versions,
                                             AdState);
    Versions->SetIgnoreStoreVersion(false);
    loader.Tick(0.0f);
    EXPECT_TRUE(Service->InterstitialLoads.empty());
    Versions->SetIgnoreStoreVersion(true);
    loader.Tick(0.0f);
    // A no fill from the first unit leads to the second here too, so the walk is shared by both
    // formats.
    Service->InterstitialLoadFailed("i1", IAdMediation::NoFillErrorCode);
    EXPECT_EQ(Service->InterstitialLoads, (std::vector<std::string>{"i1", "i2"}));
}

TEST_F(CascadeTest, ACascadeAdShowsTheFirstReadyUnitAndAnyOfThemEndsIt) {
    CascadeAppLovinInterstitial interstitial(Service, Interstitials);
    int completions = 0;
    EXPECT_FALSE(interstitial.IsAvailable());
    // The handler is called within Show itself, which is why the count is already 1 on the next
    // line.
    interstitial.Show([&] { ++completions; });
    EXPECT_EQ(completions, 1) << "none ready: it ends at once";
    Service->ReadyInterstitials = {"i2", "i3"};
    EXPECT_TRUE(interstitial.IsAvailable());
    interstitial.Show([&] { ++completions; });
    EXPECT_EQ(Service->InterstitialShows, std::vector<std::string>{"i2"});
    // An id outside the list must leave the count at 1, as the service reports the ads of other
    // owners through the same event.
    Service->InterstitialHidden("other");
    EXPECT_EQ(completions, 1);
    // The show runs on i2, but the failure of i3 completes it because i3 is in the list too.
    Service->InterstitialDisplayFailed("i3");
    EXPECT_EQ(completions, 2);
}

TEST_F(CascadeTest, ACascadeRewardedVideoStartsNoSecondShowWhileOneRuns) {
    CascadeAppLovinRewardedVideo video(Service, Videos);
    Service->ReadyRewarded = {"v1", "v2"};
    // Each handler writes to its own list, so the checks cover both the result and the number of
    // calls: a list holding one value means exactly one call.
    std::vector<bool> first;
    std::vector<bool> second;
    video.Show(RewardedVideoLocation::CoinsStore, [&](bool result) { first.push_back(result); });
    // The service still reports v1 and v2 as ready, so this false can come only from the ad's own
    // flag for a running show.
    EXPECT_FALSE(video.IsAvailable());
    video.Show(RewardedVideoLocation::CoinsStore, [&](bool result) { second.push_back(result); });
    EXPECT_EQ(Service->RewardedShows, std::vector<std::string>{"v1"});
    EXPECT_EQ(second, std::vector<bool>{false}) << "the second request ends at once";
    // The reward is raised before the video is hidden, because the result is handed over at the
    // moment of hiding.
    Service->RewardReceivedFor("v1");
    Service->RewardedHidden("v1");
    EXPECT_EQ(first, std::vector<bool>{true}) << "the running show keeps its own handler";
    EXPECT_TRUE(video.IsAvailable());
}

// Fixes the stored form of the record, including the key names and the use of -1 rather than 0 for
// an experiment that does not go on.
TEST(AppLovinExperimentTest, TheRecordSaysWhetherEachExperimentGoesOn) {
    auto info = std::make_shared<AppLovinExperimentInfo>(false, false);
    AppLovinExperimentSaveHandler handler(info);
    SaveSystem::JsonWriteValueContainer written;
    handler.Save(written);
    EXPECT_EQ(written.GetRoot().dump(),
              R"({"AppLovinExperiment":{"InterstitialCohort":-1,"RewardedVideoCohort":-1}})");

    auto on = std::make_shared<AppLovinExperimentInfo>(true, false);
    SaveSystem::JsonWriteValueContainer cascading;
    AppLovinExperimentSaveHandler(on).Save(cascading);
    EXPECT_EQ(cascading.GetRoot()["AppLovinExperiment"]["InterstitialCohort"], 1);
    EXPECT_EQ(AppLovinExperimentState::ToFlag(0), std::nullopt);
    EXPECT_EQ(AppLovinExperimentState::ToFlag(1), true);
    EXPECT_EQ(AppLovinExperimentState::ToFlag(-1), false);
    // A number outside the three known ones must read as false and not as missing.
    EXPECT_EQ(AppLovinExperimentState::ToFlag(7), false);
}

TEST_F(CascadeTest, AnInvalidCascadeUnitStopsItsFormatsExperimentAndADefaultOneNothing) {
    auto info = std::make_shared<AppLovinExperimentInfo>(true, true);
    // The collection is a temporary that ends with this statement, which works because the handler
    // copies the ids it needs while being built.
    AppLovinExperimentStopHandler stop(Service, info, Units());
    // Each of these two failures meets only one of the two conditions: v has the right code but is
    // a default unit, and i2 is a cascade unit but has the wrong code.
    Service->RewardedLoadFailed("v", IAdMediation::InvalidAdUnitErrorCode);
    Service->InterstitialLoadFailed("i2", IAdMediation::NoFillErrorCode);
    EXPECT_TRUE(info->WillContinueRewardedVideoExperiment());
    EXPECT_TRUE(info->WillContinueInterstitialExperiment());
    // Stopping one format must leave the other alone, hence the check of both flags.
    Service->RewardedLoadFailed("v2", IAdMediation::InvalidAdUnitErrorCode);
    EXPECT_FALSE(info->WillContinueRewardedVideoExperiment());
    EXPECT_TRUE(info->WillContinueInterstitialExperiment());
    Service->InterstitialLoadFailed("i3", IAdMediation::InvalidAdUnitErrorCode);
    EXPECT_FALSE(info->WillContinueInterstitialExperiment());
    info->ResumeInterstitialExperiment();
    EXPECT_TRUE(info->WillContinueInterstitialExperiment());
}

TEST_F(CascadeTest, TheSetUpStartsOnlyTheUsedAdUnitsOfAnExperimentAndNothingWithoutOne) {
    const AppLovinAdUnitCollection units = Units();
    auto shared = std::make_shared<AppLovinAdUnitCollection>(units);
    AppLovinCascadeLoadSetup off(std::make_shared<AppLovinExperimentInfo>(false, false), shared);
    off.PreInit(*Service);
    off.PostInit(*Service);
    // No list at all, which stands for every unit. An empty list would be a different answer.
    EXPECT_FALSE(off.GetSelectiveInitAdUnitsIDs());
    EXPECT_TRUE(Service->ExtraParameters.empty());
    EXPECT_TRUE(Service->UnitParameters.empty());

    AppLovinCascadeLoadSetup videos(std::make_shared<AppLovinExperimentInfo>(false, true), shared);
    videos.PreInit(*Service);
    // Only the videos cascade, so the interstitial cascade units must be missing from the value
    // even though the collection holds them.
    EXPECT_EQ(Service->ExtraParameters["disable_b2b_ad_unit_ids"], "v1,v2,v3");
    EXPECT_EQ(*videos.GetSelectiveInitAdUnitsIDs(), (std::vector<std::string>{"i", "v1", "v2", "v3", "b"}));
    videos.PostInit(*Service);
    // Exactly one entry for each video unit, which also proves that the set-up with both cascades
    // off added none.
    ASSERT_EQ(Service->UnitParameters.size(), 3u);
    EXPECT_EQ(Service->UnitParameters[0].AdUnitId, "v1");
    EXPECT_EQ(Service->UnitParameters[0].Key, "disable_auto_retries");
    EXPECT_EQ(Service->UnitParameters[0].Value, "true");

    AppLovinCascadeLoadSetup both(std::make_shared<AppLovinExperimentInfo>(true, true), shared);
    both.PreInit(*Service);
    // The value under the key is replaced and not extended, so the videos from the earlier call
    // appear once.
    EXPECT_EQ(Service->ExtraParameters["disable_b2b_ad_unit_ids"], "i1,i2,i3,v1,v2,v3");

    auto service =
        std::make_shared<AppLovinService>(Service, "", 0.0f, std::make_shared<RevenueDispatcher>(), nullptr,
                                          std::make_shared<AppLovinCascadeLoadSetup>(both), nullptr);
    // Goes through the real service wrapper to show that its start hands on the set-up's list.
    // With both formats cascading, the default units i and v are left out.
    service->Init({});
    EXPECT_EQ(*Service->InitializedUnits,
              (std::vector<std::string>{"i1", "i2", "i3", "v1", "v2", "v3", "b"}));
}

}  // namespace
}  // namespace Ads
