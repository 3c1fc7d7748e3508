/*
 * Holds the state of an experiment in which a format loads from a cascade of ad units instead of
 * its default ones. The ad unit collection and the experiment info are shared: the set-up reads
 * both around the service's start, the stop handler switches the info's continue flags off, and
 * the save handler writes those flags to the record. What loads now is fixed when the info is
 * built, and only the continue flags change afterwards.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Required.h"
#include "engine/Event.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "platform/ads/AdMediation.h"

namespace Ads {

// Each full-screen format has a cascade kind and a default kind, and the info's getters choose
// between the two. The banner has a single kind and takes no part in the experiment.
enum class AppLovinAdUnitType : std::int32_t {
    CascadeInterstitial = 0,
    DefaultInterstitial = 1,
    CascadeRewardedVideo = 2,
    DefaultRewardedVideo = 3,
    Banner = 4,
};

// Every ad unit of the game with its kind, in the order they were added.
class AppLovinAdUnitCollection {
public:
    struct AdUnit {
        // The order of the fields matters to AddAdUnit, which fills them by position.
        std::string Id;
        AppLovinAdUnitType Type;
    };

    // Nothing is checked here: an empty or repeated id is stored as given and comes back from
    // GetIDs.
    void AddAdUnit(AppLovinAdUnitType type, std::string id) { m_AdUnits.push_back({std::move(id), type}); }
    void AddAdUnits(AppLovinAdUnitType type, const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            AddAdUnit(type, id);
        }
    }
    std::vector<std::string> GetIDs(AppLovinAdUnitType type) const;

private:
    std::vector<AdUnit> m_AdUnits;
};

// Whether each format loads over its cascade of ad units, and whether that experiment goes on.
class AppLovinExperimentInfo {
public:
    // A format's continue flag starts equal to its cascade flag, so a player outside the cascade
    // is recorded as not continuing without any call to stop.
    AppLovinExperimentInfo(bool isCascadeInterstitial, bool isCascadeRewardedVideo)
        : m_IsCascadeInterstitial(isCascadeInterstitial),
          m_IsCascadeRewardedVideo(isCascadeRewardedVideo),
          m_WillContinueInterstitialExperiment(isCascadeInterstitial),
          m_WillContinueRewardedVideoExperiment(isCascadeRewardedVideo) {}

    bool IsCascadeInterstitial() const { return m_IsCascadeInterstitial; }
    bool IsCascadeRewardedVideo() const { return m_IsCascadeRewardedVideo; }
    bool WillContinueInterstitialExperiment() const { return m_WillContinueInterstitialExperiment; }
    bool WillContinueRewardedVideoExperiment() const { return m_WillContinueRewardedVideoExperiment; }
    // True when at least one format cascades. PreInit and the selective list depend on this, so
    // one cascading format is enough to limit which units of both formats are started.
    bool IsActive() const { return m_IsCascadeInterstitial || m_IsCascadeRewardedVideo; }
    // Decided by the cascade flag and not by the continue flag. After StopInterstitialExperiment
    // the answer is still CascadeInterstitial for as long as this object lives.
    AppLovinAdUnitType GetInterstitialType() const {
        return m_IsCascadeInterstitial ? AppLovinAdUnitType::CascadeInterstitial
                                       : AppLovinAdUnitType::DefaultInterstitial;
    }
    AppLovinAdUnitType GetRewardedVideoType() const {
        return m_IsCascadeRewardedVideo ? AppLovinAdUnitType::CascadeRewardedVideo
                                        : AppLovinAdUnitType::DefaultRewardedVideo;
    }
    // Changes only what the save handler will write next. Repeated calls have no further effect,
    // and a matching resume call undoes it.
    void StopInterstitialExperiment() { m_WillContinueInterstitialExperiment = false; }
    void StopRewardedVideoExperiment() { m_WillContinueRewardedVideoExperiment = false; }
    void ResumeInterstitialExperiment() { m_WillContinueInterstitialExperiment = true; }
    void ResumeRewardedVideoExperiment() { m_WillContinueRewardedVideoExperiment = true; }

private:
    bool m_IsCascadeInterstitial;
    bool m_IsCascadeRewardedVideo;
    bool m_WillContinueInterstitialExperiment;
    bool m_WillContinueRewardedVideoExperiment;
};

// The service's set-up around its start for the cascades; with both off it does nothing.
class AppLovinCascadeLoadSetup {
public:
    static constexpr std::string_view DisabledUnitsParameterKey = "disable_b2b_ad_unit_ids";
    static constexpr std::string_view ExtraParameterKey = "disable_auto_retries";
    static constexpr std::string_view ExtraParameterValue = "true";

    // Both objects are shared and read again on each call, so units added to the collection
    // between two calls are seen by the later one.
    AppLovinCascadeLoadSetup(std::shared_ptr<const AppLovinExperimentInfo> info,
                             std::shared_ptr<const AppLovinAdUnitCollection> adUnits)
        : m_Info(std::move(info)), m_AdUnits(std::move(adUnits)) {}

    // To be called before the service starts. Sends the ids of the cascading formats as one
    // comma-separated value, which is an empty string if a cascade is on but has no units.
    void PreInit(platform::IAdMediation& service) const;
    // None: every ad unit.
    std::optional<std::vector<std::string>> GetSelectiveInitAdUnitsIDs() const;
    // To be called after the service has started. Sets the extra parameter on each cascade unit
    // separately, through the call that belongs to its format.
    void PostInit(platform::IAdMediation& service) const;

private:
    std::shared_ptr<const AppLovinExperimentInfo> m_Info;
    std::shared_ptr<const AppLovinAdUnitCollection> m_AdUnits;
};

// The record "AppLovinExperiment": 1 when a format's experiment goes on, -1 when not.
struct AppLovinExperimentState {
    static constexpr std::int32_t Disabled = -1;
    static constexpr std::int32_t Unknown = 0;
    static constexpr std::int32_t Enabled = 1;

    // Unknown is what a record holds before anything is assigned. GetState never produces it, as
    // it writes either Enabled or Disabled.
    std::int32_t InterstitialCohort = Unknown;
    std::int32_t RewardedVideoCohort = Unknown;

    // 0: no value; 1: true; anything else false.
    static std::optional<bool> ToFlag(std::int32_t cohort) {
        // Tested first so that "no value" stays apart from false: 0 gives nullopt, while -1 and a
        // stray 7 both give false.
        if (cohort == Unknown) {
            return std::nullopt;
        }
        return cohort == Enabled;
    }
};

// The test expects these field names as JSON keys inside the record, so renaming a field changes
// what is stored.
SAVE_RECORD(AppLovinExperimentState, InterstitialCohort, RewardedVideoCohort)

// Writes the experiment's record; it is never read back.
class AppLovinExperimentSaveHandler final
    : public SaveSystem::RecordHandler<AppLovinExperimentSaveHandler, AppLovinExperimentState> {
public:
    static constexpr std::string_view SaveKey = "AppLovinExperiment";

    using Inject = di::Deps<AppLovinExperimentInfo>;
    explicit AppLovinExperimentSaveHandler(di::Required<AppLovinExperimentInfo> info)
        : m_Info(std::move(info)) {}

    // The values are filled by position, interstitial first. Both fields have the same type, so
    // swapping them would compile and silently exchange the two cohorts.
    AppLovinExperimentState GetState() const {
        return {m_Info->WillContinueInterstitialExperiment() ? AppLovinExperimentState::Enabled
                                                             : AppLovinExperimentState::Disabled,
                m_Info->WillContinueRewardedVideoExperiment() ? AppLovinExperimentState::Enabled
                                                              : AppLovinExperimentState::Disabled};
    }
    // Loaded data is dropped on purpose of the flow: the flags come from how the info was built
    // and from later stop or resume calls.
    void SetState(const std::optional<AppLovinExperimentState>&) {}
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<AppLovinExperimentInfo> m_Info;
};

// Stops a format's experiment when one of its cascade ad units turns out unknown to the service.
class AppLovinExperimentStopHandler {
public:
    static constexpr int InvalidAdUnitIdentifierErrorCode = platform::IAdMediation::InvalidAdUnitErrorCode;

    // The ad units are read only during construction, so ids added to the collection later are not
    // watched. The subscribed lambdas hold a raw this, so the object must stay at its address
    // while they are subscribed.
    AppLovinExperimentStopHandler(std::shared_ptr<platform::IAdMediation> service,
                                  std::shared_ptr<AppLovinExperimentInfo> info,
                                  const AppLovinAdUnitCollection& adUnits);

private:
    // Not const, unlike in the set-up, because this class changes the continue flags.
    std::shared_ptr<AppLovinExperimentInfo> m_Info;
    std::set<std::string, std::less<>> m_CascadeIds;
    std::vector<engine::Subscription> m_Subscriptions;
};

}  // namespace Ads
