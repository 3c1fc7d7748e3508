/*
 * Holds the attribution client with its token, log level and ready flag. SetVerboseLogging has to
 * come before Init to count, because Init copies the level into the client's configuration.
 */
#pragma once

#include <memory>
#include <string>

#include "frame/services/IService.h"
#include "platform/analytics/IAttribution.h"

namespace Statistics {

// The attribution service. Its log level takes effect at the next start of the client.
class AdjustService final : public ProjectUtils::IService {
public:
    static constexpr std::string_view Name = "Adjust";
    static constexpr std::string_view Environment = "production";
    static constexpr std::string_view VerboseLevel = "Verbose";
    static constexpr std::string_view SuppressLevel = "Suppress";

    AdjustService(std::shared_ptr<platform::IAttribution> client, std::string appToken);

    std::int32_t Order() const override { return 1; }
    void Init(Completion completion) override;

    // Turns true in Init once the client's Start has returned, and is never reset.
    bool IsInitialized() const { return m_IsInitialized; }
    const std::string& AppToken() const { return m_AppToken; }
    void SetVerboseLogging(bool isVerboseLogging);
    // Valid from construction on, as a null client is refused there, but callers test
    // IsInitialized first.
    platform::IAttribution& Client() const { return *m_Client; }

private:
    std::shared_ptr<platform::IAttribution> m_Client;
    std::string m_AppToken;
    std::string m_LogLevel{SuppressLevel};
    bool m_IsInitialized = false;
};

}  // namespace Statistics
