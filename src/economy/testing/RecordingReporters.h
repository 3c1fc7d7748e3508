#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/quit/IAppsFlyerReporter.h"
#include "frame/session/IRegionQuery.h"
#include "frame/session/IReporter.h"

namespace BusinessSystem::testing {

// Numbers go through std::to_string, so an integer 7 becomes "7", while a double would get six
// decimals. A new alternative in the variant must work with std::to_string or get its own branch.
inline std::string Text(const Statistics::UserPropValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // The branches must be if constexpr: std::to_string has no overload for a string and
            // would not compile for that alternative.
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, Statistics::Decimal>) {
                return v.ToString();
            } else {
                return std::to_string(v);
            }
        },
        value);
}

// Every event and property as a line: "name key=value ...".
class RecordingReporter final : public Statistics::IReporter {
public:
    // Parameters are written in the order the container yields them; an event without any is just
    // its name.
    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        std::string line(eventName);
        for (const auto& [key, value] : parameters) {
            line += " " + key + "=" + Text(value);
        }
        Lines.push_back(line);
    }
    // Gives one line per property, not one per call, so an empty set adds nothing.
    void SetUserProps(const Statistics::UserProps& properties) override {
        for (const auto& [key, value] : properties) {
            Lines.push_back("prop " + key + "=" + Text(value));
        }
    }

    std::vector<std::string> Lines;
};

class RecordingAppsFlyer final : public Statistics::IAppsFlyerReporter {
public:
    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        std::string line(eventName);
        for (const auto& [key, value] : parameters) {
            line += " " + key + "=" + value;
        }
        Lines.push_back(line);
    }

    std::vector<std::string> Lines;
};

// By default both answers are true, the case in which milestones are sent.
class FakeRegion final : public Statistics::IRegionQuery {
public:
    bool IsIPBased() const override { return IPBased; }
    bool IsUSRegion() const override { return US; }

    bool IPBased = true;
    bool US = true;
};

}  // namespace BusinessSystem::testing
