/*
 * Declares an interface of pure virtual calls, so callers need not know which client receives the
 * events; parameters are a vector of pairs, which keeps their order and allows repeated names.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The game-analytics client: custom events with text values.
class IGameAnalytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~IGameAnalytics() = default;
    virtual void Initialize() = 0;
    virtual bool IsLibraryInitialized() const = 0;
    virtual void NewCustomEvent(std::string_view eventName) = 0;
    virtual void NewCustomEvent(std::string_view eventName, const Parameters& parameters) = 0;
};

}  // namespace platform
