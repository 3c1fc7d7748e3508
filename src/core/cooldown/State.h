#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
