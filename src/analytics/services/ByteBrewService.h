/*
 * Wraps the game-analytics client as a start-up service and lends it to the reporter, which asks
 * the client itself whether it is ready.
 */
#pragma once

#include <memory>

#include "frame/services/IService.h"
#include "platform/analytics/IGameAnalytics.h"

namespace Statistics {

// The game-analytics service (not bound in the game).
class ByteBrewService final : public ProjectUtils::IService {
public:
    static constexpr std::string_view Name = "ByteBrew";

    explicit ByteBrewService(std::shared_ptr<platform::IGameAnalytics> client);

    std::int32_t Order() const override { return 1; }
    void Init(Completion completion) override;

    // Can dereference without a check because the constructor throws on a null client.
    platform::IGameAnalytics& Client() const { return *m_Client; }

private:
    std::shared_ptr<platform::IGameAnalytics> m_Client;
};

}  // namespace Statistics
