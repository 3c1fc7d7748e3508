#pragma once

#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <cstdint>
#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "frame/save/SaveProcessor.h"
#include "online/server/PlayerInfo.h"
#include "online/server/SavedStateInfo.h"
#include "platform/Clocks.h"
#include "platform/DeviceInfo.h"
#include "platform/share/IShareManager.h"
#include "rewards/invite/InvitesManager.h"
#include "rewards/invite/ReferrerInfo.h"

namespace Development {

// Every time the player panels show: "Unknown" for a stamp never set (0), otherwise the device's
// local time as "dd.MM hh:mm:ss" on a 12-hour clock.
std::string FormatDevelopmentTime(std::int64_t unixSeconds, const platform::ILocalClock* clock);

// "UserID: ...\nPlayerID: ...\n", what a tester shares to name the player.
std::string DevelopmentUserText(const SupportSystem::PlayerInfo& player);

// Who the player is on the game server, whether and when the game saves, and a save at once.
class DevelopmentUserInfoBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::Injectable<DevelopmentUserInfoBehaviour> {
public:
    // Each may be missing where the panel is shown without a game (its labels then stay empty).
    using Inject = di::Deps<di::Optional<SupportSystem::PlayerInfo>, di::Optional<platform::IShareManager>,
                            di::Optional<SaveSystem::SaveProcessor>,
                            di::Optional<SupportSystem::SavedStateInfo>, di::Optional<platform::ILocalClock>>;
    void Init(di::Optional<SupportSystem::PlayerInfo> player, di::Optional<platform::IShareManager> share,
              di::Optional<SaveSystem::SaveProcessor> saveProcessor,
              di::Optional<SupportSystem::SavedStateInfo> savedStateInfo,
              di::Optional<platform::ILocalClock> clock) {
        m_PlayerInfo = std::move(player);
        m_ShareManager = std::move(share);
        m_SaveProcessor = std::move(saveProcessor);
        m_SavedStateInfo = std::move(savedStateInfo);
        m_Clock = std::move(clock);
    }

    // Set with the screen.
    engine::widgets::Text* m_HeaderLabel = nullptr;
    engine::widgets::Text* m_SaveModeLabel = nullptr;
    engine::widgets::Text* m_SaveButtonLabel = nullptr;
    engine::widgets::Text* m_SaveTimeLabel = nullptr;

    void SwitchSaveMode();
    // Writes the device's save now, local saving switched off or not; the switch stays as it was.
    void SaveNow();
    void ShareUser();

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine RefreshEverySecond();
    void RefreshSaveLabels();
    void RefreshSaveTime();

    std::shared_ptr<SupportSystem::PlayerInfo> m_PlayerInfo;
    std::shared_ptr<platform::IShareManager> m_ShareManager;
    std::shared_ptr<SaveSystem::SaveProcessor> m_SaveProcessor;
    std::shared_ptr<SupportSystem::SavedStateInfo> m_SavedStateInfo;
    std::shared_ptr<const platform::ILocalClock> m_Clock;
};

// Where saves go (the device, the server, both or neither) and when each was last written.
class DevelopmentSaveModeBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::Injectable<DevelopmentSaveModeBehaviour> {
public:
    enum SaveMode : int { None = 0, Local = 1, Server = 2, All = 3, End = 4 };

    using Inject = di::Deps<di::Optional<SaveSystem::SaveProcessor>,
                            di::Optional<SupportSystem::SavedStateInfo>, di::Optional<platform::ILocalClock>>;
    void Init(di::Optional<SaveSystem::SaveProcessor> saveProcessor,
              di::Optional<SupportSystem::SavedStateInfo> saveInfo,
              di::Optional<platform::ILocalClock> clock) {
        m_SaveProcessor = std::move(saveProcessor);
        m_SaveInfo = std::move(saveInfo);
        m_Clock = std::move(clock);
    }

    // Set with the screen.
    engine::widgets::Text* m_InfoLabel = nullptr;
    engine::widgets::Text* m_ModeLabel = nullptr;
    engine::widgets::Text* m_ButtonLabel = nullptr;

    void SwitchSaveMode();
    void SaveNow();
    int GetMode() const;
    void SetMode(int mode);
    static int NextMode(int mode) { return (mode + 1) % End; }
    // "Do not saving" .. "Saving locally and on server".
    static std::string ModeText(int mode);
    // What a press gives: "Do not save" .. "Save locally and on server".
    static std::string ButtonText(int mode);

protected:
    void OnEnable() override;

private:
    engine::Routine Refresh();
    void RefreshInfo();
    void RefreshMode();

    std::shared_ptr<SaveSystem::SaveProcessor> m_SaveProcessor;
    std::shared_ptr<SupportSystem::SavedStateInfo> m_SaveInfo;
    std::shared_ptr<const platform::ILocalClock> m_Clock;
};

// Who invited this player, whether the server heard of it, and whom this player invited.
class DevelopmentInviteInfoBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::Injectable<DevelopmentInviteInfoBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<SupportSystem::PlayerInfo>, di::Optional<platform::DeviceInfo>,
                 di::Optional<InviteSystem::ReferrerInfo>, di::Optional<InviteSystem::InvitesManager>>;
    void Init(di::Optional<SupportSystem::PlayerInfo> player, di::Optional<platform::DeviceInfo> device,
              di::Optional<InviteSystem::ReferrerInfo> referrer,
              di::Optional<InviteSystem::InvitesManager> invites) {
        m_PlayerInfo = std::move(player);
        m_DeviceInfo = std::move(device);
        m_ReferrerInfo = std::move(referrer);
        m_InvitesManager = std::move(invites);
    }

    // Set with the screen.
    engine::widgets::Text* m_Text = nullptr;

    static std::string GetText(const SupportSystem::PlayerInfo& player, const platform::DeviceInfo* device,
                               const InviteSystem::ReferrerInfo& referrer,
                               const InviteSystem::InvitesManager& invites);

protected:
    void Start() override;

private:
    std::shared_ptr<const SupportSystem::PlayerInfo> m_PlayerInfo;
    std::shared_ptr<const platform::DeviceInfo> m_DeviceInfo;
    std::shared_ptr<const InviteSystem::ReferrerInfo> m_ReferrerInfo;
    std::shared_ptr<const InviteSystem::InvitesManager> m_InvitesManager;
};

}  // namespace Development

#endif
