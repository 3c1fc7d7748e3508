#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/cooldown/Cooldown.h"
#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"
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

// By hand, so that members keep their order and null stays null; a missing member keeps its default.
template <class BasicJsonType>
void to_json(BasicJsonType& json, const State& state) {
    json = BasicJsonType::object();
    json["CooldownFinishTimeStamp"] = state.CooldownFinishTimeStamp;
    json["ItemName"] = state.ItemName.has_value() ? BasicJsonType(*state.ItemName) : BasicJsonType(nullptr);
    json["HeldPayment"] =
        state.HeldPayment.has_value() ? BasicJsonType(*state.HeldPayment) : BasicJsonType(nullptr);
}

template <class BasicJsonType>
void from_json(const BasicJsonType& json, State& state) {
    state = State{};
    state.CooldownFinishTimeStamp = json.value("CooldownFinishTimeStamp", std::int64_t{0});
    if (const auto it = json.find("ItemName"); it != json.end() && it->is_string()) {
        state.ItemName = it->template get<std::string>();
    }
    if (const auto it = json.find("HeldPayment"); it != json.end() && it->is_object()) {
        state.HeldPayment = it->template get<ProjectUtils::BigNumber>();
    }
}

// Keeps the running cooldown under "ItemCooldown". A new life starts idle.
class SaveHandler final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SearchKey = "ItemCooldown";

    using Inject = di::Deps<Cooldown>;

    explicit SaveHandler(std::shared_ptr<Cooldown> cooldown);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings& settings) override;

    State GetState() const;
    void SetState(const State& state);

    static std::int64_t ToTimeStamp(ServerDateTime time);
    // 0 or less gives the smallest date-time.
    static ServerDateTime FromTimeStamp(std::int64_t timeStamp);

private:
    std::shared_ptr<Cooldown> m_Cooldown;
};

}  // namespace ItemsCooldown
