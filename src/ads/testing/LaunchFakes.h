/*
 * Test doubles for a rewarded video, the tutorial, a video handler and the event reporter, with
 * state that a test sets and reads directly. The video holds completion handlers back until Finish
 * releases them, so the test decides when and how a video ends. The handler and the reporter turn
 * calls into text lines that can be compared in order.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "ads/mediation/Ads.h"
#include "ads/state/IAdHandlers.h"
#include "frame/session/IReporter.h"
#include "shell/tutorial/ITutorialProgress.h"

namespace Ads::Testing {

// A rewarded video the test loads and finishes.
class FakeRewardedVideo final : public IRewardedVideo {
public:
    bool IsAvailable() const override { return Loaded; }
    void Show(RewardedVideoLocation location, std::function<void(bool)> completionHandler) override {
        Shown.push_back(location);
        Pending.push_back(std::move(completionHandler));
    }
    // The oldest video shown ends, rewarded or not.
    void Finish(bool rewarded) {
        // Needs a shown video that has not ended yet, since front() on an empty vector is
        // undefined. The handler leaves the queue before it runs, so it may call Show again
        // without disturbing this call.
        auto handler = std::move(Pending.front());
        Pending.erase(Pending.begin());
        if (handler) {
            handler(rewarded);
        }
    }

    bool Loaded = true;
    // Keeps the place after its video ended, while Pending shrinks: two Shows and one Finish leave
    // 2 here and 1 there.
    std::vector<RewardedVideoLocation> Shown;
    std::vector<std::function<void(bool)>> Pending;
};

// A tutorial whose stage runs while the test says so.
class FakeTutorial final : public Tutorial::ITutorialProgress {
public:
    // The name is ignored: while nothing runs, every name counts as passed.
    bool IsPassed(std::string_view) const override { return !Running; }
    bool IsRunning() const override { return Running; }
    bool IsStageRunning(std::string_view stage) const override { return Running && stage == Stage; }
    bool Running = false;
    std::string Stage;
};

// Writes down every start and finish, with its own name.
class RecordingHandler final : public IRewardedVideoHandler {
public:
    // The log is held by reference and must outlive the handler. Handlers that share one log show
    // the order of calls between them.
    RecordingHandler(std::string name, std::vector<std::string>& log) : m_Name(std::move(name)), m_Log(log) {}
    void OnStartRewardedVideo(RewardedVideoLocation) override { m_Log.push_back(m_Name + " start"); }
    void OnFinishRewardedVideo(RewardedVideoLocation, bool result) override {
        m_Log.push_back(m_Name + (result ? " rewarded" : " not rewarded"));
    }

private:
    std::string m_Name;
    std::vector<std::string>& m_Log;
};

// Events as "name key=value" lines, text values only.
class EventsRecorder final : public Statistics::IReporter {
public:
    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        std::string line(eventName);
        for (const auto& [key, value] : parameters) {
            const auto* text = std::get_if<std::string>(&value);
            line += " " + key + "=" + (text ? *text : std::string("?"));
        }
        Events.push_back(line);
    }
    void SetUserProps(const Statistics::UserProps&) override {}
    std::vector<std::string> Events;
};

}  // namespace Ads::Testing
