#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "core/dismissal/FireState.h"
#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

struct FireSaveState {
    std::uint32_t Periods = 0;
};

template <class BasicJsonType>
void to_json(BasicJsonType& json, const FireSaveState& state) {
    json = BasicJsonType::object();
    json["Periods"] = state.Periods;
}

// Only a whole number in range is taken: a wrapped negative count would dismiss at once.
template <class BasicJsonType>
void from_json(const BasicJsonType& json, FireSaveState& state) {
    state.Periods = 0;
    const auto it = json.find("Periods");
    if (it == json.end() || !it->is_number_integer()) {
        return;
    }
    const bool inRange =
        it->is_number_unsigned()
            ? it->template get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()
            : it->template get<std::int64_t>() >= 0 &&
                  it->template get<std::int64_t>() <= std::numeric_limits<std::uint32_t>::max();
    if (inRange) {
        state.Periods = it->template get<std::uint32_t>();
    }
}

// Keeps the dismissal count under "FireState". A missing record and every new life give 0.
class FireStateSaveHandler final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SaveKey = "FireState";

    using Inject = di::Deps<FireState>;

    explicit FireStateSaveHandler(std::shared_ptr<FireState> state);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings& settings) override;

    FireSaveState GetState() const { return FireSaveState{m_State->Periods()}; }

private:
    std::shared_ptr<FireState> m_State;
};

}  // namespace GameCore
