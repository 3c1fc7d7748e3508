#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "economy/bank/Bank.h"
#include "economy/bank/BankState.h"
#include "economy/bank/BankStatistics.h"
#include "frame/save/RecordHandler.h"

namespace BankSystem {

// "Bank": the open deposits and the count of deposits over every life. A hard-mode life keeps the
// deposits running; any other new life loses them.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, BankState> {
public:
    static constexpr std::string_view SaveKey = "Bank";

    using Inject = di::Deps<Bank, BankStatistics>;
    SaveHandler(std::shared_ptr<Bank> bank, std::shared_ptr<BankStatistics> statistics)
        : m_Bank(std::move(bank)), m_Statistics(std::move(statistics)) {}

    BankState GetState() const;
    void SetState(const std::optional<BankState>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<Bank> m_Bank;
    std::shared_ptr<BankStatistics> m_Statistics;
};

}  // namespace BankSystem
