/*
 * Stores reported events in call order, so a test can check their names and parameters afterwards;
 * user properties are dropped.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/session/IReporter.h"

namespace MiniGames::Testing {

// Keeps every event the card games report.
class CardsReporter final : public Statistics::IReporter {
public:
    struct Event {
        std::string Name;
        Parameters Values;
    };
    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        // Name and parameters are copied, so the entry outlives the caller's arguments.
        Events.push_back({std::string(eventName), parameters});
    }
    void SetUserProps(const Statistics::UserProps&) override {}
    std::vector<Event> Events;
};

}  // namespace MiniGames::Testing
