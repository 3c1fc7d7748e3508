#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/cooldown/Cooldown.h"
#include "core/cooldown/State.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"

namespace ItemsCooldown {

// Keeps the running cooldown under "ItemCooldown". A new life starts idle.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "ItemCooldown";

    using Inject = di::Deps<Cooldown>;

    explicit SaveHandler(std::shared_ptr<Cooldown> cooldown);

    State GetState() const;
    void SetState(const std::optional<State>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

    static std::int64_t ToTimeStamp(ServerDateTime time);
    // 0 or less gives the smallest date-time.
    static ServerDateTime FromTimeStamp(std::int64_t timeStamp);

private:
    std::shared_ptr<Cooldown> m_Cooldown;
};

}  // namespace ItemsCooldown
