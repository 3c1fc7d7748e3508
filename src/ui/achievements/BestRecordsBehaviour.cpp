/*
 * Fills the four record lines once, at Start, from the job and balance records that Init received.
 * Each value is turned into a format argument and set into a localized sentence by Show.
 */
#include "ui/achievements/BestRecordsBehaviour.h"

#include <utility>

void BestRecordsBehaviour::Init(di::Optional<GameCore::BestJobInfo> job,
                                di::Optional<GameCore::BestBalanceInfo> balance,
                                di::Optional<ItemsTexts::Glossary> glossary,
                                di::Optional<LocalizationUtils::Localization> localization) {
    m_Job = std::move(job);
    m_Balance = std::move(balance);
    m_Glossary = std::move(glossary);
    m_Localization = std::move(localization);
}

std::string BestRecordsBehaviour::JobTitle(const std::string& name) const {
    // No job on record shows as "-", so the sentence is not left with a gap.
    if (name.empty()) {
        return std::string(NoJob);
    }
    // Falls back to the raw name when the glossary or the title is missing, unlike the cells,
    // whose title is then empty.
    return m_Glossary ? m_Glossary->GetTitle(name).value_or(name) : name;
}

void BestRecordsBehaviour::Show(engine::widgets::Text* text, std::string_view key,
                                const TextUtils::FormatArg& value) const {
    // Without a localization the label keeps the text it was built with; a key that cannot be
    // formatted empties it.
    if (text && m_Localization) {
        text->SetText(m_Localization->Format(key, {value}).value_or(std::string()));
    }
}

void BestRecordsBehaviour::Start() {
    if (m_Job) {
        Show(m_JobInCurrentGame, JobInCurrentGameKey,
             TextUtils::FormatArg(JobTitle(m_Job->BestJobInCurrentGame())));
        Show(m_JobInAllGames, JobInAllGamesKey, TextUtils::FormatArg(JobTitle(m_Job->BestJobInAllGames())));
    }
    // In whole coins, as the top bar shows the balance ("3969", "12.34K").
    if (m_Balance) {
        // Rounded before formatting, so 3969.42 shows as "3969".
        Show(m_BalanceInCurrentGame, BalanceInCurrentGameKey,
             TextUtils::FormatArg(m_Balance->BestBalanceInCurrentGame().Round()));
        Show(m_BalanceInAllGames, BalanceInAllGamesKey,
             TextUtils::FormatArg(m_Balance->BestBalanceInAllGames().Round()));
    }
}
