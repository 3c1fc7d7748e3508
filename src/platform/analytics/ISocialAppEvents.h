/*
 * Declares the app-events calls as an interface, where Init reports completion through a callback
 * and IsInitialized lets callers ask for the same state later.
 */
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

// The social network's app-events client.
class ISocialAppEvents {
public:
    virtual ~ISocialAppEvents() = default;
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view eventName, const nlohmann::ordered_json& parameters) = 0;
    virtual void LogPurchase(double amount, std::string_view currency) = 0;
    virtual std::string AppId() const = 0;
};

}  // namespace platform
