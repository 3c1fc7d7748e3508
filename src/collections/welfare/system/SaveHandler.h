#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "collections/welfare/system/Cooldown.h"
#include "collections/welfare/system/State.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"

namespace WelfareSystem {

// Keeps the running cooldowns under "WelfareItems". Every new life, a bankruptcy too, starts
// without any.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "WelfareItems";

    using Inject = di::Deps<Cooldown>;
    explicit SaveHandler(std::shared_ptr<Cooldown> cooldown);

    State GetState() const { return {m_Cooldown->GetAllItems()}; }
    // A missing or damaged record is an empty one; an entry of 0 days is no cooldown, and of a
    // repeated name the last entry wins.
    void SetState(const std::optional<State>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<Cooldown> m_Cooldown;
};

}  // namespace WelfareSystem
