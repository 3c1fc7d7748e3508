/*
 * Turns each logged event into one line of text, so that a test can compare a whole run of reports
 * with a plain list of strings.
 */
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frame/session/IReporter.h"

namespace Meta::RocketLogic::testing {

// Each event as "name" or "name key=value" (text values only).
class EventsReporter final : public Statistics::IReporter {
public:
    void LogEvent(std::string_view name, const Parameters& parameters) override {
        std::string line(name);
        for (const auto& [key, value] : parameters) {
            // A string parameter such as status "stay" adds " status=stay"; a value of another
            // type keeps its key but shows as "?".
            line += " " + key + "=" +
                    (std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "?");
        }
        Events.push_back(line);
    }
    void SetUserProps(const Statistics::UserProps&) override {}

    std::vector<std::string> Events;
};

}  // namespace Meta::RocketLogic::testing
