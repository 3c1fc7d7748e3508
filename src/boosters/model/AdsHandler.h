#pragma once

#include <memory>
#include <string_view>

#include "boosters/model/BoosterManager.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "frame/UpdateDispatcher.h"

namespace GameBoosters {

// Holds running boosters while an advertisement plays, so that an advertisement costs no
// booster time; the screens are refreshed when a finish time moved.
class AdsHandler final {
public:
    using Inject = di::Deps<BoosterManager, ProjectUtils::UpdateDispatcher>;
    AdsHandler(di::Required<BoosterManager> boosters, di::Required<ProjectUtils::UpdateDispatcher> dispatcher)
        : m_Boosters(std::move(boosters)), m_Dispatcher(std::move(dispatcher)) {}

    void OnStartInterstitial() { m_Boosters->Pause(); }
    void OnFinishInterstitial() { Resume(); }
    void OnStartRewardedVideo(std::string_view) { m_Boosters->Pause(); }
    void OnFinishRewardedVideo(std::string_view, bool) { Resume(); }

private:
    void Resume() {
        if (m_Boosters->Resume()) {
            m_Dispatcher->Post();
        }
    }

    std::shared_ptr<BoosterManager> m_Boosters;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

}  // namespace GameBoosters
