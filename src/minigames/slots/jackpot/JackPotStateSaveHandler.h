#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "minigames/slots/jackpot/BigWin.h"
#include "minigames/slots/jackpot/BigWinCooldown.h"
#include "minigames/slots/jackpot/GuaranteeBigWin.h"
#include "minigames/slots/jackpot/GuaranteeJackPot.h"
#include "values/BigNumber.h"

namespace SlotsIntegration {

struct JackPotState {
    std::uint32_t StepsToGuaranteeJackPot = 0;
    std::uint32_t StepsToGuaranteeBigWin = 0;
    // Unix seconds; the earliest time when there was no big win that started a cooldown.
    std::int64_t LastBigWinTimeStamp = BigWinCooldown::EarliestTimeStamp;
    std::uint32_t BigWinsCount = 0;
    ProjectUtils::BigNumber BigWinValue;
};

SAVE_RECORD(JackPotState, StepsToGuaranteeJackPot, StepsToGuaranteeBigWin, LastBigWinTimeStamp, BigWinsCount,
            BigWinValue)

// Keeps both countdowns, the big wins of the life, the cooldown and the pot under "SlotsJackPot".
// A missing record and every new life start them afresh.
class JackPotStateSaveHandler final
    : public SaveSystem::RecordHandler<JackPotStateSaveHandler, JackPotState> {
public:
    static constexpr std::string_view SaveKey = "SlotsJackPot";

    using Inject = di::Deps<GuaranteeJackPot, GuaranteeBigWin, BigWinCooldown, BigWin>;

    JackPotStateSaveHandler(di::Required<GuaranteeJackPot> jackPot, di::Required<GuaranteeBigWin> bigWinSteps,
                            di::Required<BigWinCooldown> cooldown, di::Required<BigWin> bigWin)
        : m_JackPot(std::move(jackPot)),
          m_BigWinSteps(std::move(bigWinSteps)),
          m_Cooldown(std::move(cooldown)),
          m_BigWin(std::move(bigWin)) {}

    JackPotState GetState() const;
    void SetState(const std::optional<JackPotState>& state);
    void Restart(const SaveSystem::RestartSettings&) override { Reset(); }

private:
    void Reset();

    std::shared_ptr<GuaranteeJackPot> m_JackPot;
    std::shared_ptr<GuaranteeBigWin> m_BigWinSteps;
    std::shared_ptr<BigWinCooldown> m_Cooldown;
    std::shared_ptr<BigWin> m_BigWin;
};

}  // namespace SlotsIntegration
