#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rewards/mail/ILettersHandler.h"

namespace SupportSystem {

// Hands each unseen letter to every handler once: the ids already handed over are kept (and
// saved), so a letter the server shows as unseen again because its "seen" mark was lost is
// skipped.
class LettersReader {
public:
    explicit LettersReader(std::vector<std::shared_ptr<ILettersHandler>> handlers);

    void Add(const Letter& letter);
    std::vector<std::string> GetAllReadLetters() const;
    void Reset(const std::optional<std::vector<std::string>>& ids);

private:
    std::vector<std::shared_ptr<ILettersHandler>> m_Handlers;
    std::vector<std::string> m_ReadLettersIDs;  // in the order they came
    std::set<std::string> m_ReadSet;
};

}  // namespace SupportSystem
