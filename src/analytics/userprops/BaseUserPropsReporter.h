/*
 * Supplies the user id and language as a source that reports by flag, not by comparing values.
 * WasChanged holds until MarkAsReported is called, and nothing in the class clears the flag
 * afterwards. GetUserProps ignores the flag, so a full collection still contains both properties.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/session/IUserPropsSource.h"
#include "platform/DeviceInfo.h"
#include "util/web/IPlayerIdentity.h"

namespace Statistics {

// "user_id" and "language", once per run.
class BaseUserPropsReporter final : public IUserPropsSource {
public:
    static constexpr std::string_view UserIdProperty = "user_id";
    static constexpr std::string_view LanguageProperty = "language";

    using Inject = di::Deps<di::Optional<ProjectUtils::IPlayerIdentity>, di::Optional<platform::DeviceInfo>>;
    BaseUserPropsReporter(di::Optional<ProjectUtils::IPlayerIdentity> playerInfo,
                          di::Optional<platform::DeviceInfo> device);

    // Does nothing on purpose of the flag: a load before the first push must not make these two
    // properties count as sent.
    void Reset() override {}
    bool WasChanged() override { return !m_WasReported; }
    void MarkAsReported() override { m_WasReported = true; }
    void GetUserProps(UserProps& props) override;

    // The English name of a device language ("de" -> "German"), "Unknown" for one not listed.
    static std::string LanguageName(std::string_view language, std::string_view region);

private:
    // Both dependencies may be absent, so GetUserProps tests each before using it.
    di::Optional<ProjectUtils::IPlayerIdentity> m_PlayerInfo;
    di::Optional<platform::DeviceInfo> m_Device;
    bool m_WasReported = false;
};

}  // namespace Statistics
