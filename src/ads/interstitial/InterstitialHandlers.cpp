/*
 * Surrounds an interstitial with its handlers and decides whether it is available.
 * InterstitialHandlersDecorator::Show announces the start through the dispatcher, shows the
 * wrapped ad, and on completion runs the caller's handler before announcing the end. The handlers
 * at the bottom pass these two events on to the boosters, the statistics and the load indicator.
 */
#include "ads/interstitial/InterstitialHandlers.h"

#include <algorithm>

#include "ads/revenue/AdsViewDispatcher.h"

namespace Ads {

void InterstitialHandlersDispatcher::AddHandler(std::shared_ptr<IInterstitialHandler> handler) {
    // Dropping null here lets the loops below call each handler unchecked.
    if (handler && std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
        m_Handlers.push_back(std::move(handler));
    }
}

void InterstitialHandlersDispatcher::RemoveHandler(const std::shared_ptr<IInterstitialHandler>& handler) {
    std::erase(m_Handlers, handler);
}

void InterstitialHandlersDispatcher::OnStartInterstitial() {
    // A copy: a handler may change the list.
    const auto handlers = m_Handlers;
    for (const auto& handler : handlers) {
        handler->OnStartInterstitial();
    }
}

void InterstitialHandlersDispatcher::OnFinishInterstitial() {
    // Copied afresh, so a handler added during the ad hears only its end, and one removed
    // meanwhile only its start.
    const auto handlers = m_Handlers;
    for (const auto& handler : handlers) {
        handler->OnFinishInterstitial();
    }
}

bool ConditionInterstitialDecorator::IsAvailable() const {
    // Stops at the first condition that fails; without conditions the wrapped ad alone decides.
    for (const auto& condition : m_Conditions) {
        if (!condition()) {
            return false;
        }
    }
    return m_Interstitial->IsAvailable();
}

void InterstitialHandlersDecorator::Show(std::function<void()> completionHandler) {
    // Announced before Show, so the start precedes the end even if the ad completes at once.
    m_Dispatcher->OnStartInterstitial();
    // The weak pointer keeps a pending ad from prolonging the dispatcher's life; if it is gone,
    // the caller's handler still runs.
    m_Interstitial->Show([dispatcher = std::weak_ptr<InterstitialHandlersDispatcher>(m_Dispatcher),
                          completionHandler = std::move(completionHandler)] {
        // Calling an empty std::function would throw.
        if (completionHandler) {
            completionHandler();
        }
        if (const auto handlers = dispatcher.lock()) {
            handlers->OnFinishInterstitial();
        }
    });
}

void BoostersInterstitialHandler::OnStartInterstitial() {
    if (m_Boosters) {
        m_Boosters->OnStartInterstitial();
    }
}

void BoostersInterstitialHandler::OnFinishInterstitial() {
    if (m_Boosters) {
        m_Boosters->OnFinishInterstitial();
    }
}

StatisticsInterstitialHandler::StatisticsInterstitialHandler(di::Required<State> state,
                                                             di::Optional<Statistics::IReporter> reporter,
                                                             di::Required<AdsViewDispatcher> dispatcher)
    : m_State(std::move(state)), m_Reporter(std::move(reporter)), m_Dispatcher(std::move(dispatcher)) {}

void StatisticsInterstitialHandler::OnStartInterstitial() {
    // The state takes the view first, since both reports below read from it.
    m_State->ReportInterstitialView();
    if (m_Reporter) {
        Statistics::UserProps props;
        props[TotalViewsProperty] = m_State->InterstitialTotalViewsCount;
        m_Reporter->SetUserProps(props);
    }
    m_Dispatcher->ReportInterstitialView(*m_State);
}

void LoadIndicatorInterstitialHandler::OnStartInterstitial() {
    if (m_Indicator) {
        m_Indicator->Show(false);
    }
}

void LoadIndicatorInterstitialHandler::OnFinishInterstitial() {
    if (m_Indicator) {
        m_Indicator->Hide();
    }
}

}  // namespace Ads
