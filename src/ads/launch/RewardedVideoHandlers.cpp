/*
 * Puts start and finish notices around a rewarded video. The decorator reports the start, runs the
 * wrapped video, and at its end calls the caller first and the handlers second; the dispatcher
 * passes each notice on in the order the handlers were added. The handlers below forward the
 * notices to the boosters, the load indicator and the statistics, and skip an optional
 * collaborator that is null.
 */
#include "ads/launch/RewardedVideoHandlers.h"

#include <algorithm>
#include <string>

#include "ads/revenue/AdsViewDispatcher.h"
#include "core/speedup/ads/LocationParam.h"

namespace Ads {

void RewardedVideoHandlersDispatcher::AddHandler(std::shared_ptr<IRewardedVideoHandler> handler) {
    // Null and repeated handlers are dropped here, so the loops below need no null test and a
    // handler added twice is told once.
    if (handler && std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
        m_Handlers.push_back(std::move(handler));
    }
}

void RewardedVideoHandlersDispatcher::RemoveHandler(const std::shared_ptr<IRewardedVideoHandler>& handler) {
    // A handler that is not in the list leaves it unchanged.
    m_Handlers.erase(std::remove(m_Handlers.begin(), m_Handlers.end(), handler), m_Handlers.end());
}

void RewardedVideoHandlersDispatcher::OnStartRewardedVideo(RewardedVideoLocation location) {
    // A copy: a handler may change the list.
    const auto handlers = m_Handlers;
    for (const auto& handler : handlers) {
        handler->OnStartRewardedVideo(location);
    }
}

void RewardedVideoHandlersDispatcher::OnFinishRewardedVideo(RewardedVideoLocation location, bool result) {
    // The copy also keeps a handler alive if it removes itself while running; one removed midway
    // still hears this notice.
    const auto handlers = m_Handlers;
    for (const auto& handler : handlers) {
        handler->OnFinishRewardedVideo(location, result);
    }
}

void RewardedVideoHandlersDecorator::Show(RewardedVideoLocation location,
                                          std::function<void(bool)> completionHandler) {
    // Told before the video runs, so a video that ends within Show still gives start before
    // finish.
    m_Dispatcher->OnStartRewardedVideo(location);
    // The dispatcher is held weakly because the video may end after it is gone; the caller then
    // still gets the result and only the handlers' notice is lost.
    m_RewardedVideo->Show(
        location, [dispatcher = std::weak_ptr<RewardedVideoHandlersDispatcher>(m_Dispatcher), location,
                   completionHandler = std::move(completionHandler)](bool result) {
            // Calling an empty std::function would throw, and the handlers would then miss the
            // finish.
            if (completionHandler) {
                completionHandler(result);
            }
            if (const auto handlers = dispatcher.lock()) {
                handlers->OnFinishRewardedVideo(location, result);
            }
        });
}

void BoostersRewardedVideoHandler::OnStartRewardedVideo(RewardedVideoLocation location) {
    if (m_Boosters) {
        m_Boosters->OnStartRewardedVideo(LocationParam::ToString(location));
    }
}

void BoostersRewardedVideoHandler::OnFinishRewardedVideo(RewardedVideoLocation location, bool result) {
    if (m_Boosters) {
        m_Boosters->OnFinishRewardedVideo(LocationParam::ToString(location), result);
    }
}

void LoadIndicatorRewardedVideoHandler::OnStartRewardedVideo(RewardedVideoLocation) {
    if (m_Indicator) {
        m_Indicator->Show(false);
    }
}

// Hides whatever the result, so a video that failed does not leave the indicator on screen.
void LoadIndicatorRewardedVideoHandler::OnFinishRewardedVideo(RewardedVideoLocation, bool) {
    if (m_Indicator) {
        m_Indicator->Hide();
    }
}

// Only a video with a true result counts as a view; a false one leaves the state untouched and
// sends nothing.
void StatisticsRewardedVideoHandler::OnFinishRewardedVideo(RewardedVideoLocation location, bool result) {
    if (!result) {
        return;
    }
    // Comes before the count is read, so the property and the view handlers get the total with
    // this view in it.
    m_State->ReportRewardedVideoView();
    if (m_Reporter) {
        Statistics::UserProps props;
        props[TotalViewsProperty] = m_State->RewardedVideoTotalViewsCount;
        m_Reporter->SetUserProps(props);
        m_Reporter->LogEvent(EventName,
                             {{std::string(LocationParameter), LocationParam::ToString(location)}});
    }
    // Independent of the reporter: the view handlers are told even when there are no statistics.
    if (m_Dispatcher) {
        m_Dispatcher->ReportRewardedVideoView(*m_State);
    }
}

}  // namespace Ads
