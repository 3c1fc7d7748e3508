#include "ui/achievements/BestRecordsBehaviour.h"

#include <utility>

void BestRecordsBehaviour::Init(di::Optional<GameCore::BestJobInfo> job,
                                di::Optional<GameCore::BestBalanceInfo> balance,
                                di::Optional<ItemsTexts::Glossary> glossary,
                                di::Optional<TextUtils::IFormatContext> format) {
    m_Job = std::move(job);
    m_Balance = std::move(balance);
    m_Glossary = std::move(glossary);
    m_Format = std::move(format);
}

std::string BestRecordsBehaviour::JobTitle(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    return m_Glossary ? m_Glossary->GetTitle(name).value_or(name) : name;
}

void BestRecordsBehaviour::Start() {
    auto show = [](engine::widgets::Text* text, std::string value) {
        if (text) {
            text->SetText(std::move(value));
        }
    };
    if (m_Job) {
        show(m_JobInCurrentGame, JobTitle(m_Job->BestJobInCurrentGame()));
        show(m_JobInAllGames, JobTitle(m_Job->BestJobInAllGames()));
    }
    if (m_Balance && m_Format) {
        show(m_BalanceInCurrentGame,
             m_Format->Format(TextUtils::FormatArg(m_Balance->BestBalanceInCurrentGame())));
        show(m_BalanceInAllGames, m_Format->Format(TextUtils::FormatArg(m_Balance->BestBalanceInAllGames())));
    }
}
