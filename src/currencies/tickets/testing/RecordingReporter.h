/*
 * Stands in for a reporter in tests: each call is copied to the end of a public list, so a test
 * can check afterwards what was sent and in which order.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/session/IReporter.h"

namespace Tickets::Testing {

// Keeps every event and every set of user properties it is given.
class RecordingReporter final : public Statistics::IReporter {
public:
    struct Event {
        std::string Name;
        Parameters Values;

        // Compares name and parameters, so a test can match a whole list at once.
        friend bool operator==(const Event&, const Event&) = default;
    };

    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        Events.push_back({std::string(eventName), parameters});
    }
    void SetUserProps(const Statistics::UserProps& properties) override { Props.push_back(properties); }

    std::vector<Event> Events;
    std::vector<Statistics::UserProps> Props;
};

}  // namespace Tickets::Testing
