#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ads/mediation/Ads.h"
#include "ads/state/IAdHandlers.h"
#include "ads/state/State.h"
#include "boosters/model/AdsHandler.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "frame/session/IReporter.h"
#include "shell/scene/loading/ILoadIndicator.h"

namespace Ads {

class AdsViewDispatcher;

// Tells its handlers, in the order they were added, when a rewarded video starts and finishes.
class RewardedVideoHandlersDispatcher final {
public:
    // Added once.
    void AddHandler(std::shared_ptr<IRewardedVideoHandler> handler);
    void RemoveHandler(const std::shared_ptr<IRewardedVideoHandler>& handler);
    const std::vector<std::shared_ptr<IRewardedVideoHandler>>& Handlers() const { return m_Handlers; }

    void OnStartRewardedVideo(RewardedVideoLocation location);
    void OnFinishRewardedVideo(RewardedVideoLocation location, bool result);

private:
    std::vector<std::shared_ptr<IRewardedVideoHandler>> m_Handlers;
};

// The bound rewarded video with the handlers around it: they hear of the finish only after the
// completion handler has granted the reward.
class RewardedVideoHandlersDecorator final : public IRewardedVideo {
public:
    using Inject = di::Deps<IRewardedVideo, RewardedVideoHandlersDispatcher>;
    RewardedVideoHandlersDecorator(std::shared_ptr<IRewardedVideo> rewardedVideo,
                                   di::Required<RewardedVideoHandlersDispatcher> dispatcher)
        : m_RewardedVideo(std::move(rewardedVideo)), m_Dispatcher(std::move(dispatcher)) {}

    bool IsAvailable() const override { return m_RewardedVideo->IsAvailable(); }
    void Show(RewardedVideoLocation location, std::function<void(bool)> completionHandler) override;

private:
    std::shared_ptr<IRewardedVideo> m_RewardedVideo;
    std::shared_ptr<RewardedVideoHandlersDispatcher> m_Dispatcher;
};

// The boosters' timers stand still while a video plays.
class BoostersRewardedVideoHandler final : public IRewardedVideoHandler {
public:
    using Inject = di::Deps<di::Optional<GameBoosters::AdsHandler>>;
    explicit BoostersRewardedVideoHandler(di::Optional<GameBoosters::AdsHandler> boosters)
        : m_Boosters(std::move(boosters)) {}
    void OnStartRewardedVideo(RewardedVideoLocation location) override;
    void OnFinishRewardedVideo(RewardedVideoLocation location, bool result) override;

private:
    std::shared_ptr<GameBoosters::AdsHandler> m_Boosters;
};

// The waiting overlay covers the game from a video's start to its end.
class LoadIndicatorRewardedVideoHandler final : public IRewardedVideoHandler {
public:
    using Inject = di::Deps<di::Optional<GameView::ILoadIndicator>>;
    explicit LoadIndicatorRewardedVideoHandler(di::Optional<GameView::ILoadIndicator> indicator)
        : m_Indicator(std::move(indicator)) {}
    void OnStartRewardedVideo(RewardedVideoLocation) override;
    void OnFinishRewardedVideo(RewardedVideoLocation, bool) override;

private:
    std::shared_ptr<GameView::ILoadIndicator> m_Indicator;
};

// A rewarded view counts in the ad state, sets "total_rewarded", is reported as
// "rewarded_watched" with the location's analytics name and goes to the view handlers.
class StatisticsRewardedVideoHandler final : public IRewardedVideoHandler {
public:
    static constexpr std::string_view EventName = "rewarded_watched";
    static constexpr std::string_view LocationParameter = "location";
    static constexpr std::string_view TotalViewsProperty = "total_rewarded";

    using Inject = di::Deps<State, di::Optional<Statistics::IReporter>, di::Optional<AdsViewDispatcher>>;
    StatisticsRewardedVideoHandler(di::Required<State> state, di::Optional<Statistics::IReporter> reporter,
                                   di::Optional<AdsViewDispatcher> dispatcher = nullptr)
        : m_State(std::move(state)), m_Reporter(std::move(reporter)), m_Dispatcher(std::move(dispatcher)) {}
    void OnStartRewardedVideo(RewardedVideoLocation) override {}
    void OnFinishRewardedVideo(RewardedVideoLocation location, bool result) override;

private:
    std::shared_ptr<State> m_State;
    std::shared_ptr<Statistics::IReporter> m_Reporter;
    std::shared_ptr<AdsViewDispatcher> m_Dispatcher;
};

}  // namespace Ads
