#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/cooldown/Cooldown.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "values/BigNumber.h"

namespace ItemsCooldown {

struct State {
    // Unix seconds of the finish; 0 or less reads as the smallest date-time.
    std::int64_t CooldownFinishTimeStamp = 0;
    std::optional<std::string> ItemName;
    // The coins held for the item, so that they come back even when the item does not.
    std::optional<ProjectUtils::BigNumber> HeldPayment;

    friend bool operator==(const State&, const State&) = default;
};

SAVE_RECORD(State, CooldownFinishTimeStamp, ItemName, HeldPayment)

}  // namespace ItemsCooldown

// A name or an amount of another kind reads as none; the rest of the record still loads.
template <>
struct SaveSystem::MemberReader<&ItemsCooldown::State::ItemName> : SaveSystem::ReadWhen<SaveSystem::IsText> {
};
template <>
struct SaveSystem::MemberReader<&ItemsCooldown::State::HeldPayment>
    : SaveSystem::ReadWhen<SaveSystem::IsObject> {};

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
