/*
 * Test double for launching rewarded videos without an ad service. Each request is sent the video
 * way and finds a video ready; ShowVideo stores the callback, and the test later ends the video
 * through Answer. The pass and ticket methods return fixed values and change nothing.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/speedup/ads/RewardedVideoRequest.h"
#include "shell/ads/IRewardedVideoLaunchDelegate.h"
#include "shell/ads/IRewardedVideoLauncher.h"

namespace Ads::Testing {

// A launch that always shows a video: keeps every request and answers it when the test says so.
// Bind it as both the launch rule and the launcher.
class FakeRewardedVideoLaunch final : public IRewardedVideoLaunchDelegate, public IRewardedVideoLauncher {
public:
    RewardedVideoLaunchWay GetLaunchWay(const RewardedVideoRequest&) const override {
        return RewardedVideoLaunchWay::Video;
    }
    std::string GetUserChoiceDialogName(const RewardedVideoRequest&) const override { return {}; }
    bool ShouldCloseUserChoiceDialog(const RewardedVideoRequest&) const override { return true; }

    void RewardImmediately(const RewardedVideoRequest&) override {}
    RewardedVideoState GetVideoState(const RewardedVideoRequest&) const override {
        return RewardedVideoState::AdAvailable;
    }
    // Both lists grow here but Answer shortens only Pending, so Requests stays a full history: two
    // videos and one answer leave 2 requests and 1 pending.
    void ShowVideo(const RewardedVideoRequest& request, CompletionHandler onCompleted) override {
        Requests.push_back(request);
        Pending.push_back(std::move(onCompleted));
    }
    bool HasPass() const override { return false; }
    bool IsPassInCooldown(const RewardedVideoRequest&) const override { return false; }
    platform::TimeSpan GetPassRemainCooldown(const RewardedVideoRequest&) const override { return {}; }
    void UsePass(const RewardedVideoRequest&) override {}
    bool IsTicketsAvailable(const RewardedVideoRequest&) const override { return false; }
    // Zero held against a price of 1 keeps tickets unaffordable, in line with IsTicketsAvailable.
    std::uint32_t GetTicketsCount() const override { return 0; }
    std::uint32_t GetRequiredTicketsCount(const RewardedVideoRequest&) const override { return 1; }
    void UseTickets(const RewardedVideoRequest&) override {}

    // The oldest video asked for ends, rewarded or not.
    void Answer(bool granted) {
        // ADD_FAILURE marks the test as failed without stopping it, so the return is needed to
        // keep front() off an empty vector.
        if (Pending.empty()) {
            ADD_FAILURE() << "no video is waiting";
            return;
        }
        // Taken out of the list before it is called, because the callback may ask for another
        // video and so change Pending.
        auto callback = std::move(Pending.front());
        Pending.erase(Pending.begin());
        if (callback) {
            callback(granted);
        }
    }

    std::vector<RewardedVideoRequest> Requests;
    std::vector<CompletionHandler> Pending;
};

}  // namespace Ads::Testing
