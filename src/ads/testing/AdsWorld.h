/*
 * Supplies ad tests with ready-made shared objects and a queue of delayed calls whose time moves
 * by hand. Delay gives the code under test a function that files calls by due time, and Advance
 * runs the due ones on the caller's stack.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ads/gate/VersionManager.h"
#include "ads/pass/RewardedVideoPass.h"
#include "ads/state/State.h"
#include "ads/testing/ManualClock.h"
#include "boosters/model/BoosterManager.h"
#include "frame/UpdateDispatcher.h"
#include "platform/ads/testing/FakeAdMediation.h"
#include "util/time/testing/FakeServerTime.h"

namespace Ads::Testing {

// Delayed calls that the test runs when it moves the time on.
struct ManualDelays {
    struct Pending {
        float At;
        std::function<void()> Call;
    };
    float Now = 0.0f;
    std::vector<Pending> Queue;

    std::function<void(float, std::function<void()>)> Delay() {
        // Captures this, so the ManualDelays must outlive the function and stay where it is.
        return [this](float seconds, std::function<void()> call) {
            Queue.push_back({Now + seconds, std::move(call)});
        };
    }
    void Advance(float seconds) {
        Now += seconds;
        // Calls run in the order queued, not by due time. Now has already moved, so a call that
        // queues another for 1 s during Advance(5) from 0 files it at 6, after this pass.
        for (bool ran = true; ran;) {
            ran = false;
            for (auto it = Queue.begin(); it != Queue.end(); ++it) {
                if (it->At <= Now) {
                    auto call = std::move(it->Call);
                    // Erased before it runs, since the call may queue another and invalidate the
                    // iterator; the scan then starts over.
                    Queue.erase(it);
                    call();
                    ran = true;
                    break;
                }
            }
        }
    }
};

// What the ads stand on: the fake service, the ad state, the gate, the pass and the update post.
struct AdsWorld {
    std::shared_ptr<platform::testing::FakeAdMediation> Service =
        std::make_shared<platform::testing::FakeAdMediation>();
    std::shared_ptr<State> AdState = std::make_shared<State>();
    std::shared_ptr<VersionManager> Versions = std::make_shared<VersionManager>("1.9.3");
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> ServerTime =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    // Declaration order is construction order: this needs ServerTime above it, and Pass below
    // needs both this and Clock.
    std::shared_ptr<GameBoosters::BoosterManager> Boosters =
        std::make_shared<GameBoosters::BoosterManager>(ServerTime);
    ManualClock Clock;
    std::shared_ptr<RewardedVideoPass> Pass =
        std::make_shared<RewardedVideoPass>(Boosters, Clock.AsClock(), 30.0);
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Updates =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    ManualDelays Delays;
};

}  // namespace Ads::Testing
