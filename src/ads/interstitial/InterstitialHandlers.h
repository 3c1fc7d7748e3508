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
#include "shell/ads/IInterstitialHandlers.h"
#include "shell/scene/loading/ILoadIndicator.h"

namespace Ads {

class AdsViewDispatcher;

// Tells its handlers, in the order they were added, when an interstitial starts and ends.
class InterstitialHandlersDispatcher final : public IInterstitialHandlers {
public:
    // Added once.
    void AddHandler(std::shared_ptr<IInterstitialHandler> handler) override;
    void RemoveHandler(const std::shared_ptr<IInterstitialHandler>& handler) override;
    const std::vector<std::shared_ptr<IInterstitialHandler>>& Handlers() const { return m_Handlers; }

    void OnStartInterstitial();
    void OnFinishInterstitial();

private:
    std::vector<std::shared_ptr<IInterstitialHandler>> m_Handlers;
};

// The game's own rules on top of the loaded ad: every condition must hold, asked in order.
class ConditionInterstitialDecorator final : public IInterstitial {
public:
    using Condition = std::function<bool()>;

    explicit ConditionInterstitialDecorator(std::shared_ptr<IInterstitial> interstitial)
        : m_Interstitial(std::move(interstitial)) {}

    void AddCondition(Condition condition) { m_Conditions.push_back(std::move(condition)); }

    bool IsAvailable() const override;
    void Show(std::function<void()> completionHandler) override {
        m_Interstitial->Show(std::move(completionHandler));
    }

private:
    std::shared_ptr<IInterstitial> m_Interstitial;
    std::vector<Condition> m_Conditions;
};

// The interstitial with its handlers around it: they hear of the end after the caller did.
class InterstitialHandlersDecorator final : public IInterstitial {
public:
    using Inject = di::Deps<IInterstitial, InterstitialHandlersDispatcher>;
    InterstitialHandlersDecorator(std::shared_ptr<IInterstitial> interstitial,
                                  di::Required<InterstitialHandlersDispatcher> dispatcher)
        : m_Interstitial(std::move(interstitial)), m_Dispatcher(std::move(dispatcher)) {}

    bool IsAvailable() const override { return m_Interstitial->IsAvailable(); }
    void Show(std::function<void()> completionHandler) override;

private:
    std::shared_ptr<IInterstitial> m_Interstitial;
    std::shared_ptr<InterstitialHandlersDispatcher> m_Dispatcher;
};

// The boosters' timers stand still while an interstitial plays.
class BoostersInterstitialHandler final : public IInterstitialHandler {
public:
    using Inject = di::Deps<di::Optional<GameBoosters::AdsHandler>>;
    explicit BoostersInterstitialHandler(di::Optional<GameBoosters::AdsHandler> boosters)
        : m_Boosters(std::move(boosters)) {}
    void OnStartInterstitial() override;
    void OnFinishInterstitial() override;

private:
    std::shared_ptr<GameBoosters::AdsHandler> m_Boosters;
};

// Every interstitial that starts counts as a view, shown in full or not.
class StatisticsInterstitialHandler final : public IInterstitialHandler {
public:
    static constexpr std::string_view TotalViewsProperty = "total_interstitial";

    using Inject = di::Deps<State, di::Optional<Statistics::IReporter>, AdsViewDispatcher>;
    StatisticsInterstitialHandler(di::Required<State> state, di::Optional<Statistics::IReporter> reporter,
                                  di::Required<AdsViewDispatcher> dispatcher);
    void OnStartInterstitial() override;
    void OnFinishInterstitial() override {}

private:
    std::shared_ptr<State> m_State;
    std::shared_ptr<Statistics::IReporter> m_Reporter;
    std::shared_ptr<AdsViewDispatcher> m_Dispatcher;
};

// The waiting overlay covers the game from an interstitial's start to its end.
class LoadIndicatorInterstitialHandler final : public IInterstitialHandler {
public:
    using Inject = di::Deps<di::Optional<GameView::ILoadIndicator>>;
    explicit LoadIndicatorInterstitialHandler(di::Optional<GameView::ILoadIndicator> indicator)
        : m_Indicator(std::move(indicator)) {}
    void OnStartInterstitial() override;
    void OnFinishInterstitial() override;

private:
    std::shared_ptr<GameView::ILoadIndicator> m_Indicator;
};

}  // namespace Ads
