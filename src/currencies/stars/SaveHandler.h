#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "currencies/stars/StarsBalance.h"
#include "currencies/stars/StarsItemsInfo.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveChecks.h"
#include "frame/save/SaveRecord.h"

namespace MetaIntegration {

// The stars and the items whose stars were granted in this life.
struct State {
    std::vector<std::string> ActivatedItems;
    std::uint32_t Stars = 0;
};

SAVE_RECORD(State, ActivatedItems, Stars)

// Keeps the stars under "Meta". A missing record is no stars and nothing granted. Every new life
// can collect every star again; a normal life starts with no stars, a hard-mode life keeps them
// (the hard-mode snapshot, restarted next, may set them back).
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "Meta";

    using Inject = di::Deps<StarsBalance, StarsItemsInfo>;

    SaveHandler(di::Required<StarsBalance> balance, di::Required<StarsItemsInfo> info)
        : m_Balance(std::move(balance)), m_Info(std::move(info)) {}

    State GetState() const { return {m_Info->GetAllActivatedItems(), m_Balance->Value()}; }
    void SetState(const std::optional<State>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<StarsBalance> m_Balance;
    std::shared_ptr<StarsItemsInfo> m_Info;
};

}  // namespace MetaIntegration

template <>
struct SaveSystem::MemberReader<&MetaIntegration::State::Stars>
    : SaveSystem::RequireWhenPresent<SaveSystem::IsCount> {};
