#pragma once

#include <memory>
#include <string>

#include "core/best/BestBalanceInfo.h"
#include "core/best/BestJobInfo.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "ui/items/glossary/Glossary.h"
#include "util/text/FormatContext.h"
#include "util/text/IFormatContext.h"

// The records kept over lives: the best job and the best balance of this life and of all lives,
// shown beside the achievements.
class BestRecordsBehaviour final : public engine::Behaviour,
                                   public ProjectUtils::Injectable<BestRecordsBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::BestJobInfo>, di::Optional<GameCore::BestBalanceInfo>,
                            di::Optional<ItemsTexts::Glossary>, di::Optional<TextUtils::IFormatContext>>;
    void Init(di::Optional<GameCore::BestJobInfo> job, di::Optional<GameCore::BestBalanceInfo> balance,
              di::Optional<ItemsTexts::Glossary> glossary, di::Optional<TextUtils::IFormatContext> format);

    engine::widgets::Text* m_JobInCurrentGame = nullptr;
    engine::widgets::Text* m_JobInAllGames = nullptr;
    engine::widgets::Text* m_BalanceInCurrentGame = nullptr;
    engine::widgets::Text* m_BalanceInAllGames = nullptr;

protected:
    void Start() override;

private:
    std::string JobTitle(const std::string& name) const;

    std::shared_ptr<GameCore::BestJobInfo> m_Job;
    std::shared_ptr<GameCore::BestBalanceInfo> m_Balance;
    std::shared_ptr<ItemsTexts::Glossary> m_Glossary;
    std::shared_ptr<TextUtils::IFormatContext> m_Format;
};
