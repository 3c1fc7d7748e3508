/*
 * Shows the best job and best balance of this life and of all lives as four lines of text. The
 * template sets the labels, the container passes the sources to Init, and Start writes each line
 * once. Every source is optional, and a missing one leaves out just the lines or titles that
 * depend on it.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/best/BestBalanceInfo.h"
#include "core/best/BestJobInfo.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "ui/items/glossary/Glossary.h"
#include "util/localization/Localization.h"
#include "util/text/FormatArg.h"

// The records kept over lives: the best job and the best balance of this life and of all lives,
// shown beside the achievements, each line saying which record it is.
class BestRecordsBehaviour final : public engine::Behaviour,
                                   public ProjectUtils::Injectable<BestRecordsBehaviour> {
public:
    // Localization keys, one for each line. Show formats each text with a single value, the job's
    // title or the balance.
    static constexpr std::string_view JobInCurrentGameKey = "Achievements/BestJobInCurrentGame";
    static constexpr std::string_view JobInAllGamesKey = "Achievements/BestJobInAllGames";
    static constexpr std::string_view BalanceInCurrentGameKey = "Achievements/BestBalanceInCurrentGame";
    static constexpr std::string_view BalanceInAllGamesKey = "Achievements/BestBalanceInAllGames";
    // Where no job was held yet.
    static constexpr std::string_view NoJob = "-";

    using Inject =
        di::Deps<di::Optional<GameCore::BestJobInfo>, di::Optional<GameCore::BestBalanceInfo>,
                 di::Optional<ItemsTexts::Glossary>, di::Optional<LocalizationUtils::Localization>>;
    // Just stores the sources; nothing is shown until Start, so the labels may be set before or
    // after this call.
    void Init(di::Optional<GameCore::BestJobInfo> job, di::Optional<GameCore::BestBalanceInfo> balance,
              di::Optional<ItemsTexts::Glossary> glossary,
              di::Optional<LocalizationUtils::Localization> localization);

    // The labels are not owned. A null one is skipped, and the other lines are still written.
    engine::widgets::Text* m_JobInCurrentGame = nullptr;
    engine::widgets::Text* m_JobInAllGames = nullptr;
    engine::widgets::Text* m_BalanceInCurrentGame = nullptr;
    engine::widgets::Text* m_BalanceInAllGames = nullptr;

protected:
    // Reads the records once; a record broken while the screen is open does not change the lines.
    void Start() override;

private:
    // Never returns an empty text for a job without a title: it gives the raw name, or NoJob when
    // the name is empty.
    std::string JobTitle(const std::string& name) const;
    // Does nothing without a label or a localization.
    void Show(engine::widgets::Text* text, std::string_view key, const TextUtils::FormatArg& value) const;

    // Null when not bound: without the job records both job lines stay as built, and likewise the
    // balance lines without the balance records.
    std::shared_ptr<GameCore::BestJobInfo> m_Job;
    std::shared_ptr<GameCore::BestBalanceInfo> m_Balance;
    std::shared_ptr<ItemsTexts::Glossary> m_Glossary;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
};
