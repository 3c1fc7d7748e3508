#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/texts/RewardFormatter.h"
#include "tutorial/goals/Goals.h"
#include "ui/items/baseviews/ItemIconBehaviour.h"
#include "ui/items/baseviews/SpriteResources.h"
#include "ui/items/glossary/Glossary.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"

namespace GoalsSystem {

// One kind of task's text, or none for a task it does not handle.
class IGoalsTaskFormatter {
public:
    virtual ~IGoalsTaskFormatter() = default;
    virtual std::optional<std::string> Print(const ITask& task) const = 0;
};

using GoalsTaskFormatterPtr = std::shared_ptr<const IGoalsTaskFormatter>;

// A goal's own text where it has one, else the first formatter's that handles its task.
class GoalsTaskFormatter {
public:
    void AddGoalSpecificText(std::string goalName, LocalizationUtils::LocalizedString text);
    void AddFormatter(GoalsTaskFormatterPtr formatter);
    std::optional<std::string> Print(const Goal& goal) const;
    std::optional<std::string> Print(const ITask& task) const;

private:
    std::map<std::string, LocalizationUtils::LocalizedString, std::less<>> m_Texts;
    std::vector<GoalsTaskFormatterPtr> m_Formatters;
};

// A goal's own reward text where it has one, else the reward's text.
class GoalsRewardFormatter {
public:
    using Inject = di::Deps<RewardSystem::RewardFormatter>;
    explicit GoalsRewardFormatter(std::shared_ptr<const RewardSystem::RewardFormatter> formatter)
        : m_Formatter(std::move(formatter)) {}

    void AddGoalSpecificText(std::string goalName, LocalizationUtils::LocalizedString text);
    std::string Print(const Goal& goal, std::string_view style = {}) const;

private:
    std::shared_ptr<const RewardSystem::RewardFormatter> m_Formatter;
    std::map<std::string, LocalizationUtils::LocalizedString, std::less<>> m_Texts;
};

// The format filled with the glossary text of the task's item under a tag.
template <class T>
class GoalsItemTaskFormatter final : public IGoalsTaskFormatter {
public:
    GoalsItemTaskFormatter(std::shared_ptr<const ItemsTexts::Glossary> glossary,
                           std::shared_ptr<const LocalizationUtils::Localization> localization,
                           std::string format, std::string tag = std::string(ItemsTexts::Glossary::TitleTag))
        : m_Glossary(std::move(glossary)),
          m_Localization(std::move(localization)),
          m_Format(std::move(format)),
          m_Tag(std::move(tag)) {}

    std::optional<std::string> Print(const ITask& task) const override {
        const auto* typed = dynamic_cast<const T*>(&task);
        if (typed == nullptr) {
            return std::nullopt;
        }
        return FormatItem(typed->ItemName());
    }

protected:
    std::optional<std::string> FormatItem(const std::string& item) const {
        const auto text = m_Glossary->GetText(item, m_Tag);
        return m_Localization->Format(m_Format, {text.value_or(item)});
    }

private:
    std::shared_ptr<const ItemsTexts::Glossary> m_Glossary;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::string m_Format;
    std::string m_Tag;
};

// The same for the event tasks on one event, with the event's item.
class GoalsItemEventTaskFormatter final : public IGoalsTaskFormatter {
public:
    GoalsItemEventTaskFormatter(std::string eventName, std::shared_ptr<const ItemsTexts::Glossary> glossary,
                                std::shared_ptr<const LocalizationUtils::Localization> localization,
                                std::string format,
                                std::string tag = std::string(ItemsTexts::Glossary::TitleTag));
    std::optional<std::string> Print(const ITask& task) const override;

private:
    std::string m_EventName;
    std::shared_ptr<const ItemsTexts::Glossary> m_Glossary;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::string m_Format;
    std::string m_Tag;
};

// The single format for a target of 1, the plural one otherwise, filled with the target.
template <class T>
class GoalsTaskFormatterOf final : public IGoalsTaskFormatter {
public:
    GoalsTaskFormatterOf(std::shared_ptr<const LocalizationUtils::Localization> localization,
                         std::string single, std::string plural = {})
        : m_Localization(std::move(localization)),
          m_Single(single),
          m_Plural(plural.empty() ? std::move(single) : std::move(plural)) {}

    std::optional<std::string> Print(const ITask& task) const override;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::string m_Single;
    std::string m_Plural;
};

// A value task on one value, filled with its target.
class TargetValueGoalsTaskFormatter final : public IGoalsTaskFormatter {
public:
    TargetValueGoalsTaskFormatter(std::string valueName,
                                  std::shared_ptr<const LocalizationUtils::Localization> localization,
                                  std::string format);
    std::optional<std::string> Print(const ITask& task) const override;

private:
    std::string m_ValueName;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::string m_Format;
};

// A collection task of one type: the whole-collection text, or a count.
class CollectionTaskFormatter final : public IGoalsTaskFormatter {
public:
    CollectionTaskFormatter(CollectionType type,
                            std::shared_ptr<const LocalizationUtils::Localization> localization,
                            std::string single, std::string plural, std::string whole);
    std::optional<std::string> Print(const ITask& task) const override;

private:
    CollectionType m_Type;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::string m_Single;
    std::string m_Plural;
    std::string m_Whole;
};

// Any event task by its event's name: "Goals/" + event + "1" or "N", else "Goals/" + event.
class GoalsEventTaskFormatter final : public IGoalsTaskFormatter {
public:
    static constexpr std::string_view Prefix = "Goals/";

    explicit GoalsEventTaskFormatter(std::shared_ptr<const LocalizationUtils::Localization> localization)
        : m_Localization(std::move(localization)) {}
    std::optional<std::string> Print(const ITask& task) const override;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

// The goal's own icon, else its reward kind's: a booster's and an item's with their names.
class GoalsIconSpriteAtlas final : public BaseItemsView::ItemIconBehaviour<Goal>::ISpriteAtlas {
public:
    static constexpr std::string_view Folder = "GoalsIcons";

    GoalsIconSpriteAtlas(std::string folder, std::shared_ptr<const BaseItemsView::SpriteResources> sprites)
        : m_Folder(std::move(folder)), m_Sprites(std::move(sprites)) {}
    std::optional<std::string> GetIconSprite(const Goal& goal) const override;
    static std::string RewardName(const RewardSystem::IReward& reward);

private:
    std::string m_Folder;
    std::shared_ptr<const BaseItemsView::SpriteResources> m_Sprites;
};

// Every formatter of the catalogue's tasks in their order, with the goals' own texts.
std::shared_ptr<GoalsTaskFormatter> CreateGoalsTaskFormatter(
    std::shared_ptr<const LocalizationUtils::Localization> localization,
    std::shared_ptr<const ItemsTexts::Glossary> glossary);
std::shared_ptr<GoalsRewardFormatter> CreateGoalsRewardFormatter(
    std::shared_ptr<const LocalizationUtils::Localization> localization,
    std::shared_ptr<const RewardSystem::RewardFormatter> formatter);

}  // namespace GoalsSystem
