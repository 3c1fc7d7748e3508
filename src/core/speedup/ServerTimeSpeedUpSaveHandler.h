#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/speedup/SpeedUpManager.h"
#include "core/speedup/SpeedUpTimers.h"
#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"

namespace GameView {

struct ServerTimeSpeedUpState {
    std::string Speed;
    // Unix seconds of the timer's fire time; 0 without a timer.
    std::int64_t FinishTimeStamp = 0;
};

// By hand, so that members keep their order for every JSON type; a missing member keeps its default.
template <class BasicJsonType>
void to_json(BasicJsonType& json, const ServerTimeSpeedUpState& state) {
    json = BasicJsonType::object();
    json["Speed"] = state.Speed;
    json["FinishTimeStamp"] = state.FinishTimeStamp;
}

template <class BasicJsonType>
void from_json(const BasicJsonType& json, ServerTimeSpeedUpState& state) {
    state.Speed = json.value("Speed", std::string());
    state.FinishTimeStamp = json.value("FinishTimeStamp", std::int64_t{0});
}

// Keeps the speed under "SpeedUp". Only a timed pause still running on a synchronised server clock
// comes back from a load; a new life runs at Normal.
class ServerTimeSpeedUpSaveHandler final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SaveKey = "SpeedUp";
    // The end of the year 9999: a later stamp is damage, not a fire time.
    static constexpr std::int64_t MaxTimeStamp = 253'402'300'799;

    using Inject = di::Deps<SpeedUpManager, SpeedUpServerTimer>;

    ServerTimeSpeedUpSaveHandler(std::shared_ptr<SpeedUpManager> manager,
                                 std::shared_ptr<SpeedUpServerTimer> timer);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<SpeedUpManager> m_Manager;
    std::shared_ptr<SpeedUpServerTimer> m_Timer;
};

}  // namespace GameView
