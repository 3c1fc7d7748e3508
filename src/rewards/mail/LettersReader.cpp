/*
 * Passes on unseen letters with a new id, to the handlers in the order they were given. The set
 * and the list hold the same ids and must change together: the set finds repeats, the list keeps
 * the order for the save.
 */
#include "rewards/mail/LettersReader.h"

namespace SupportSystem {

LettersReader::LettersReader(std::vector<std::shared_ptr<ILettersHandler>> handlers)
    : m_Handlers(std::move(handlers)) {}

void LettersReader::Add(const Letter& letter) {
    if (letter.View != 0) {
        return;
    }
    const std::string id = letter.Id.value_or("");
    if (!m_ReadSet.insert(id).second) {
        return;
    }
    m_ReadLettersIDs.push_back(id);
    for (const auto& handler : m_Handlers) {
        handler->OnLetter(letter);
    }
}

std::vector<std::string> LettersReader::GetAllReadLetters() const {
    return m_ReadLettersIDs;
}

void LettersReader::Reset(const std::optional<std::vector<std::string>>& ids) {
    m_ReadLettersIDs.clear();
    m_ReadSet.clear();
    if (!ids) {
        return;
    }
    for (const std::string& id : *ids) {
        // A repeated id in the saved list is kept once: a, b, a loads as a, b.
        if (m_ReadSet.insert(id).second) {
            m_ReadLettersIDs.push_back(id);
        }
    }
}

}  // namespace SupportSystem
