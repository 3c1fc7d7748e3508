/*
 * Turns a goal into the text of its task, the text of its reward and the sprite of its icon. A
 * text registered under the goal's name wins; otherwise the formatters are asked in the order they
 * were added, and nullopt from one passes the task to the next. Formatters tell their tasks by
 * dynamic type, some also by event, value or collection type. The Create functions at the end do
 * the registering, so the order of their calls decides which formatter answers when two could.
 */
#include "tutorial/goals/GoalsTexts.h"

#include <span>
#include "economy/bank/BankDepositReward.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/model/ItemReward.h"

#include "util/text/PluralNoun.h"
#include "values/Assert.h"

namespace GoalsSystem {

namespace {

// Uses the event formatter's prefix, so fixed keys and keys built from event names share one
// group: "ReachBalance" becomes "Goals/ReachBalance".
std::string GoalsKey(std::string_view name) {
    return std::string(GoalsEventTaskFormatter::Prefix) + std::string(name);
}

// Hands the format a PluralNoun instead of a bare number. Choosing between a single and a plural
// key is still up to the caller.
TextUtils::FormatArg Plural(std::uint32_t count) {
    return TextUtils::FormatArg(TextUtils::PluralNoun(count));
}

}  // namespace

void GoalsTaskFormatter::AddGoalSpecificText(std::string goalName, LocalizationUtils::LocalizedString text) {
    DebugUtils::Assert::IsNotEmpty(goalName);
    // A second text for the same goal replaces the first.
    m_Texts.insert_or_assign(std::move(goalName), std::move(text));
}

void GoalsTaskFormatter::AddFormatter(GoalsTaskFormatterPtr formatter) {
    DebugUtils::Assert::IsTrue(formatter != nullptr);
    // Print dereferences every entry without a check, so a null must stay out of the list even if
    // the assertion lets execution go on.
    if (formatter) {
        m_Formatters.push_back(std::move(formatter));
    }
}

std::optional<std::string> GoalsTaskFormatter::Print(const Goal& goal) const {
    // A hit ends the search before the task is looked at, so such a goal shows its fixed text
    // whatever its task is.
    if (const auto it = m_Texts.find(goal.Name()); it != m_Texts.end()) {
        return it->second.ToString();
    }
    return Print(*goal.GetTask());
}

std::optional<std::string> GoalsTaskFormatter::Print(const ITask& task) const {
    for (const auto& formatter : m_Formatters) {
        // Nullopt can mean a task of another kind or a known task whose format gave no text; both
        // go on to the next formatter. An empty string still counts as an answer.
        if (auto text = formatter->Print(task)) {
            return text;
        }
    }
    return std::nullopt;
}

void GoalsRewardFormatter::AddGoalSpecificText(std::string goalName,
                                               LocalizationUtils::LocalizedString text) {
    DebugUtils::Assert::IsNotEmpty(goalName);
    m_Texts.insert_or_assign(std::move(goalName), std::move(text));
}

// The style reaches only the fallback; a goal's own text ignores it. With no fallback formatter
// the result is an empty string, so a caller cannot tell that case from a reward that prints as
// nothing.
std::string GoalsRewardFormatter::Print(const Goal& goal, std::string_view style) const {
    if (const auto it = m_Texts.find(goal.Name()); it != m_Texts.end()) {
        return it->second.ToString();
    }
    return m_Formatter ? m_Formatter->Print(goal.GetReward(), style) : std::string();
}

GoalsItemEventTaskFormatter::GoalsItemEventTaskFormatter(
    std::string eventName, std::shared_ptr<const ItemsTexts::Glossary> glossary,
    std::shared_ptr<const LocalizationUtils::Localization> localization, std::string format, std::string tag)
    : m_EventName(std::move(eventName)),
      m_Glossary(std::move(glossary)),
      m_Localization(std::move(localization)),
      m_Format(std::move(format)),
      m_Tag(std::move(tag)) {}

std::optional<std::string> GoalsItemEventTaskFormatter::Print(const ITask& task) const {
    const auto* event = dynamic_cast<const EventTask*>(&task);
    // Both the task's type and its event must match, so one object serves one event and leaves
    // other event tasks to later formatters.
    if (event == nullptr || event->EventName() != m_EventName) {
        return std::nullopt;
    }
    const auto text = m_Glossary->GetText(event->ItemName(), m_Tag);
    // An item without a glossary text under the tag is shown by its raw name, so the format always
    // gets its argument.
    return m_Localization->Format(m_Format, {text.value_or(event->ItemName())});
}

// The body is here and not in the header, so other files can use only the instantiations listed
// below it. A new task type needs its own line there, or its use from another file fails to link.
template <class T>
std::optional<std::string> GoalsTaskFormatterOf<T>::Print(const ITask& task) const {
    if (dynamic_cast<const T*>(&task) == nullptr) {
        return std::nullopt;
    }
    const std::uint32_t target = task.GetProgress().TargetValue;
    // A target of 0 takes the plural format, as 2 or 5 would. When the constructor got no plural,
    // both members hold the same format and the choice changes nothing.
    return m_Localization->Format(target == 1 ? m_Single : m_Plural, {Plural(target)});
}

template class GoalsTaskFormatterOf<CompleteMetaTask>;
template class GoalsTaskFormatterOf<UpgradeAnyMetaQuestTask>;
template class GoalsTaskFormatterOf<CompleteAnyMetaQuestTask>;
template class GoalsTaskFormatterOf<SpacePortMetaTask>;

TargetValueGoalsTaskFormatter::TargetValueGoalsTaskFormatter(
    std::string valueName, std::shared_ptr<const LocalizationUtils::Localization> localization,
    std::string format)
    : m_ValueName(std::move(valueName)),
      m_Localization(std::move(localization)),
      m_Format(std::move(format)) {}

std::optional<std::string> TargetValueGoalsTaskFormatter::Print(const ITask& task) const {
    // Matches value tasks over BigNumber only; a task on the same value with another number type
    // is not recognised.
    const auto* typed = dynamic_cast<const TargetValueTask<ProjectUtils::BigNumber>*>(&task);
    if (typed == nullptr || typed->ValueName() != m_ValueName) {
        return std::nullopt;
    }
    return m_Localization->Format(m_Format, {TextUtils::FormatArg(typed->TargetValue())});
}

CollectionTaskFormatter::CollectionTaskFormatter(
    CollectionType type, std::shared_ptr<const LocalizationUtils::Localization> localization,
    std::string single, std::string plural, std::string whole)
    : m_Type(type),
      m_Localization(std::move(localization)),
      m_Single(std::move(single)),
      m_Plural(std::move(plural)),
      m_Whole(std::move(whole)) {}

std::optional<std::string> CollectionTaskFormatter::Print(const ITask& task) const {
    const auto* typed = dynamic_cast<const CollectionTask*>(&task);
    if (typed == nullptr || typed->Type() != m_Type) {
        return std::nullopt;
    }
    // Tested before the count, so a task for the full collection never shows a number. Its format
    // is given no arguments.
    if (typed->IsFullCollectionTask()) {
        return m_Localization->Format(m_Whole, std::span<const TextUtils::FormatArg>{});
    }
    const std::uint32_t target = typed->GetProgress().TargetValue;
    return m_Localization->Format(target == 1 ? m_Single : m_Plural, {Plural(target)});
}

std::optional<std::string> GoalsEventTaskFormatter::Print(const ITask& task) const {
    const auto* event = dynamic_cast<const EventTask*>(&task);
    if (event == nullptr) {
        return std::nullopt;
    }
    const std::uint32_t target = event->TargetEventsCount();
    // For an event named "Spin", a target of 5 asks for "Goals/SpinN" and a target of 1 for
    // "Goals/Spin1"; if that gives no text, both fall back to "Goals/Spin".
    const std::string key = GoalsKey(event->EventName());
    if (auto text = m_Localization->Format(key + (target == 1 ? "1" : "N"), {Plural(target)})) {
        return text;
    }
    // When this key gives no text either, the empty result lets the formatters added later try the
    // task.
    return m_Localization->Format(key, {Plural(target)});
}

// Joins the kind and the booster or item name with no separator: kind "A" with booster "B" gives
// "AB". Other rewards use the kind alone and so share one icon per kind. Sprite files must follow
// these names.
std::string GoalsIconSpriteAtlas::RewardName(const RewardSystem::IReward& reward) {
    std::string name(reward.Kind());
    if (const auto* booster = RewardSystem::RewardAs<RewardSystem::BoosterReward>(reward)) {
        name += booster->Booster();
    } else if (const auto* item = RewardSystem::RewardAs<RewardSystem::ItemReward>(reward)) {
        name += item->ItemName();
    }
    return name;
}

std::optional<std::string> GoalsIconSpriteAtlas::GetIconSprite(const Goal& goal) const {
    if (!m_Sprites) {
        return std::nullopt;
    }
    // With the folder "GoalsIcons", the goal "Goal33" first tries "GoalsIcons/Goal33". Only when
    // that loads nothing does the sprite named after the reward stand in, shared by goals with the
    // same reward name.
    if (auto own = m_Sprites->Load(m_Folder + "/" + goal.Name())) {
        return own;
    }
    return m_Sprites->Load(m_Folder + "/" + RewardName(*goal.GetReward()));
}

std::shared_ptr<GoalsTaskFormatter> CreateGoalsTaskFormatter(
    std::shared_ptr<const LocalizationUtils::Localization> localization,
    std::shared_ptr<const ItemsTexts::Glossary> glossary) {
    auto formatter = std::make_shared<GoalsTaskFormatter>();
    // Captures by reference, which holds because the lambda is used only inside this function. The
    // localization is copied, not moved, into each text and formatter, as later calls still need
    // it.
    const auto text = [&](std::string_view key) {
        return LocalizationUtils::LocalizedString(localization, GoalsKey(key));
    };
    formatter->AddGoalSpecificText("GlobalGoal2", text("GlobalGoal2"));
    // The key need not follow the goal's name: this goal reads "Goals/FinalJob".
    formatter->AddGoalSpecificText("HouseCollection6", text("FinalJob"));
    formatter->AddGoalSpecificText("HouseCollection7", text("HouseCollection7Task"));

    // Has to come before the general event formatter below, which accepts any event task and would
    // answer first wherever it finds a text for this event.
    formatter->AddFormatter(std::make_shared<GoalsItemEventTaskFormatter>(
        std::string(EventsNames::ActivateCoreItem), glossary, localization, GoalsKey("ActivateJob")));
    // Takes the glossary text under the "Goals" tag, where the other item formatters here keep the
    // default title tag.
    formatter->AddFormatter(std::make_shared<GoalsItemTaskFormatter<BusinessTask>>(
        glossary, localization, GoalsKey("OpenBusiness"), "Goals"));
    formatter->AddFormatter(std::make_shared<GoalsItemTaskFormatter<CompleteMetaQuestTask>>(
        glossary, localization, GoalsKey("BuildRocket")));
    formatter->AddFormatter(std::make_shared<GoalsItemTaskFormatter<UpgradeMetaQuestTask>>(
        glossary, localization, GoalsKey("UpgradeRocket")));
    formatter->AddFormatter(std::make_shared<TargetValueGoalsTaskFormatter>(
        std::string(ValuesNames::MaxCoinsBalance), localization, GoalsKey("ReachBalance")));
    // Takes every event task that has a text under its event's name. A formatter for one
    // particular event belongs above this line.
    formatter->AddFormatter(std::make_shared<GoalsEventTaskFormatter>(localization));
    // Only one key is given, so a target of 1 and larger targets share it; the count still reaches
    // the format.
    formatter->AddFormatter(
        std::make_shared<GoalsTaskFormatterOf<CompleteMetaTask>>(localization, GoalsKey("CompleteMeta")));
    formatter->AddFormatter(std::make_shared<GoalsTaskFormatterOf<UpgradeAnyMetaQuestTask>>(
        localization, GoalsKey("UpgradeAnyMetaQuest")));
    formatter->AddFormatter(std::make_shared<GoalsTaskFormatterOf<CompleteAnyMetaQuestTask>>(
        localization, GoalsKey("CompleteAnyMetaQuest1"), GoalsKey("CompleteAnyMetaQuestN")));
    // Each collection type has its own formatter and keys. A task has one type, so the order among
    // these three does not matter.
    formatter->AddFormatter(
        std::make_shared<CollectionTaskFormatter>(CollectionType::Cars, localization, GoalsKey("CollectCar1"),
                                                  GoalsKey("CollectCarN"), GoalsKey("CollectAllCars")));
    formatter->AddFormatter(std::make_shared<CollectionTaskFormatter>(
        CollectionType::UpgradedCars, localization, GoalsKey("UpgradeCar1"), GoalsKey("UpgradeCarN"),
        GoalsKey("UpgradeAllCars")));
    formatter->AddFormatter(std::make_shared<CollectionTaskFormatter>(
        CollectionType::Houses, localization, GoalsKey("CollectHouse1"), GoalsKey("CollectHouseN"),
        GoalsKey("CollectAllHouses")));
    formatter->AddFormatter(
        std::make_shared<GoalsTaskFormatterOf<SpacePortMetaTask>>(localization, GoalsKey("BuildSpaceport")));
    return formatter;
}

std::shared_ptr<GoalsRewardFormatter> CreateGoalsRewardFormatter(
    std::shared_ptr<const LocalizationUtils::Localization> localization,
    std::shared_ptr<const RewardSystem::RewardFormatter> formatter) {
    auto rewards = std::make_shared<GoalsRewardFormatter>(std::move(formatter));
    // "Goal33" reads "Goals/Goal33Reward"; the suffix keeps it apart from a task text under
    // "Goals/Goal33". These texts are fixed, so a change to such a goal's reward does not show
    // until the localized text changes too.
    for (const char* goal : {"Goal33", "Goal37", "Goal39", "FinalGoal"}) {
        rewards->AddGoalSpecificText(
            goal, LocalizationUtils::LocalizedString(localization, GoalsKey(goal) + "Reward"));
    }
    return rewards;
}

}  // namespace GoalsSystem
