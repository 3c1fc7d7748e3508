/*
 * Turns the requirement entries of a catalogue item into display lines and declares the components
 * that show them. A settings entry goes to an IRequirementBuilder, which gives back a
 * RequirementAdapter or null; a job's fee takes its own path through BalanceRequirementBuilder.
 * RequirementsLibrary brings both kinds together for one item, with RequirementsComparer to order
 * them. From there on the lines are handled as IRequirement, and the components read category,
 * description and state through that interface. Conditions and texts are read live, so a line on
 * screen can change state without being rebuilt.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/settings/Item.h"
#include "core/catalogue/settings/Library.h"
#include "core/catalogue/settings/Requirement.h"
#include "core/items/ItemsCategory.h"
#include "core/queries/DependentItemResolver.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/Library.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/widgets/Image.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "ui/items/BaseItemsView.h"
#include "ui/items/DispatcherObserver.h"
#include "ui/items/Glossary.h"
#include "ui/items/ItemsView.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedFormat.h"
#include "util/text/FormatArg.h"

namespace RequirementsView {

// The names that lines are grouped and ordered by. Collection takes its value from the catalogue's
// own constant, so the two can't drift apart; the other three are literals of this header.
struct RequirementsCategory {
    static constexpr std::string_view Experience = "Experience";
    static constexpr std::string_view Balance = "Balance";
    static constexpr std::string_view Item = "Item";
    static constexpr std::string_view Collection = ItemsDefinition::ItemsCategory::Collection;
};

// A line's text: its format with the required item's title as {Item} and its value as {Value}.
class DescriptionFormatter {
public:
    // Argument names without their braces; a format string writes them as {Item} and {Value}.
    // Renaming one means changing the format texts that use it, RequirementsFactory::ItemFormat
    // among them.
    static constexpr std::string_view ItemNamedArg = "Item";
    static constexpr std::string_view ValueNamedArg = "Value";

    // The format and glossary are fixed for the formatter's life, while item and value come with
    // each call, so one formatter can be shared by lines that differ in both.
    DescriptionFormatter(LocalizationUtils::LocalizedFormat format,
                         std::shared_ptr<const ItemsTexts::Glossary> glossary);

    // The item is a catalogue name, not a title; the glossary supplies the title. Pass nullopt for
    // a line that has no item, such as one built only on a number.
    std::string GetDescription(const std::optional<std::string>& item,
                               const TextUtils::FormatArg& value) const;

private:
    LocalizationUtils::LocalizedFormat m_Format;
    std::shared_ptr<const ItemsTexts::Glossary> m_ItemsGlossary;
};

// One line over one model condition; the condition and the text are read at every ask.
class RequirementAdapter final : public IRequirement {
public:
    // Category, item and value are fixed here. The requirement must not be null, because
    // IsFullFilled calls through it without a check.
    RequirementAdapter(ItemsRequirements::RequirementPtr requirement, std::string category,
                       std::shared_ptr<const DescriptionFormatter> formatter, std::optional<std::string> item,
                       TextUtils::FormatArg value);

    std::string Category() const override { return m_Category; }
    std::string Description() const override;
    // Nothing is cached: the model condition is asked again on each call, which lets a check mark
    // follow the model while the line object stays the same.
    bool IsFullFilled() const override { return m_Requirement->IsFullFilled(); }

    // Item and Value give back the inputs of the text by reference, so the references last no
    // longer than the line itself.
    const std::optional<std::string>& Item() const { return m_Item; }
    const TextUtils::FormatArg& Value() const { return m_Value; }

private:
    ItemsRequirements::RequirementPtr m_Requirement;
    std::string m_Category;
    std::shared_ptr<const DescriptionFormatter> m_Formatter;
    std::optional<std::string> m_Item;
    TextUtils::FormatArg m_Value;
};

using RequirementAdapterPtr = std::shared_ptr<const RequirementAdapter>;

// The narrow view of the catalogue that the builders need. They depend on this interface rather
// than on the settings library, so another source of items can stand in for it.
class IItemsInfo {
public:
    virtual ~IItemsInfo() = default;
    // "" for level 0.
    virtual std::string GetBestItem(std::string_view category, std::uint32_t level) const = 0;
    // "" for an unknown item.
    virtual std::string GetCategory(std::string_view itemName) const = 0;
    // Gives a plain yes or no, so a caller need not read a meaning into the empty string that
    // GetCategory returns for an unknown item.
    virtual bool IsItemExist(std::string_view itemName) const = 0;
};

// Answers from the settings library, which it holds as const: the lookups read the catalogue and
// can't change it.
class ItemsInfo final : public IItemsInfo {
public:
    using Inject = di::Deps<GameItemsSettings::Library>;
    explicit ItemsInfo(std::shared_ptr<const GameItemsSettings::Library> library);

    std::string GetBestItem(std::string_view category, std::uint32_t level) const override;
    std::string GetCategory(std::string_view itemName) const override;
    bool IsItemExist(std::string_view itemName) const override;

private:
    std::shared_ptr<const GameItemsSettings::Library> m_Library;
};

// One entry in, at most one line out. Single builders and the aggregate share this interface, so
// RequirementsLibrary needn't know which of them it holds. Callers must test the result for null
// before using it.
class IRequirementBuilder {
public:
    virtual ~IRequirementBuilder() = default;
    // Null when the entry gives no line.
    virtual RequirementAdapterPtr Build(const GameItemsSettings::Requirement& entry) const = 0;
};

// A line of the entry's own category and number (collection, welfare).
class RequirementBuilder : public IRequirementBuilder {
public:
    RequirementBuilder(std::shared_ptr<const ItemsRequirements::Library> library,
                       std::shared_ptr<const DescriptionFormatter> formatter);

    // The subclasses leave this method alone and vary the line through the four protected hooks
    // below: condition, category, item and value. A new kind of line should need only the hooks
    // that differ.
    RequirementAdapterPtr Build(const GameItemsSettings::Requirement& entry) const override;

protected:
    // Makes the model condition the finished line will watch. None of the subclasses here
    // overrides it, so they differ in how a line reads and sorts, not in when it is met.
    virtual ItemsRequirements::RequirementPtr CreateOriginRequirement(
        const GameItemsSettings::Requirement& entry) const;
    virtual std::string GetCategory(const GameItemsSettings::Requirement& entry) const;
    // Optional because some lines name no item; the result ends up as the item argument of
    // DescriptionFormatter::GetDescription.
    virtual std::optional<std::string> GetItem(const GameItemsSettings::Requirement& entry) const;
    virtual TextUtils::FormatArg GetValue(const GameItemsSettings::Requirement& entry) const;

    std::shared_ptr<const ItemsRequirements::Library> m_Library;
    std::shared_ptr<const DescriptionFormatter> m_Formatter;
};

// The value is a number of years.
class AgeRequirementBuilder final : public RequirementBuilder {
public:
    using RequirementBuilder::RequirementBuilder;

protected:
    // The value is the sole difference from the base builder; category and item are inherited,
    // which is why the base constructors can be reused as they are.
    TextUtils::FormatArg GetValue(const GameItemsSettings::Requirement& entry) const override;
};

// A category level: the line names the category's item of that level.
class InventoryRequirementBuilder final : public RequirementBuilder {
public:
    // Has its own constructor, unlike the age builder, because finding an item by category and
    // level needs IItemsInfo as a third dependency.
    InventoryRequirementBuilder(std::shared_ptr<const ItemsRequirements::Library> library,
                                std::shared_ptr<const DescriptionFormatter> formatter,
                                std::shared_ptr<const IItemsInfo> itemsInfo);

protected:
    // IItemsInfo::GetBestItem offers the lookup from category and level to a name, and answers ""
    // for level 0. Category and value stay as the base gives them.
    std::optional<std::string> GetItem(const GameItemsSettings::Requirement& entry) const override;

private:
    std::shared_ptr<const IItemsInfo> m_ItemsInfo;
};

// An item held: the line sorts under the item's category and names it.
class ItemRequirementBuilder final : public RequirementBuilder {
public:
    ItemRequirementBuilder(std::shared_ptr<const ItemsRequirements::Library> library,
                           std::shared_ptr<const DescriptionFormatter> formatter,
                           std::shared_ptr<const IItemsInfo> itemsInfo);

protected:
    // Overridden because such an entry depends on an item's name, not on a category.
    // IItemsInfo::GetCategory translates one into the other, with "" for an unknown item.
    std::string GetCategory(const GameItemsSettings::Requirement& entry) const override;
    std::optional<std::string> GetItem(const GameItemsSettings::Requirement& entry) const override;

private:
    std::shared_ptr<const IItemsInfo> m_ItemsInfo;
};

// Months in an item: the line sorts under the item's category, names it and counts months.
class ExperienceRequirementBuilder final : public RequirementBuilder {
public:
    ExperienceRequirementBuilder(std::shared_ptr<const ItemsRequirements::Library> library,
                                 std::shared_ptr<const DescriptionFormatter> formatter,
                                 std::shared_ptr<const IItemsInfo> itemsInfo);

protected:
    // Category and item are found as for a held item; what sets this builder apart from
    // ItemRequirementBuilder is the extra value hook.
    std::string GetCategory(const GameItemsSettings::Requirement& entry) const override;
    std::optional<std::string> GetItem(const GameItemsSettings::Requirement& entry) const override;
    TextUtils::FormatArg GetValue(const GameItemsSettings::Requirement& entry) const override;

private:
    std::shared_ptr<const IItemsInfo> m_ItemsInfo;
};

// Picks the builder by the entry's dependency, or, for an item name, by experience or holding.
class AggregateRequirementBuilder final : public IRequirementBuilder {
public:
    // Takes no builders; they are added through SetBuilder before the object is put to use.
    // IRequirementBuilder has no SetBuilder, so code that holds the aggregate by that interface
    // can't change the table.
    explicit AggregateRequirementBuilder(std::shared_ptr<const IItemsInfo> itemsInfo);

    void SetBuilder(std::string category, std::shared_ptr<const IRequirementBuilder> builder);
    RequirementAdapterPtr Build(const GameItemsSettings::Requirement& entry) const override;

private:
    // The transparent std::less<> lets a string_view be looked up without first building a
    // std::string.
    std::map<std::string, std::shared_ptr<const IRequirementBuilder>, std::less<>> m_Builders;
    // Needed for entries whose dependency is an item name and so has no fixed key in the table.
    std::shared_ptr<const IItemsInfo> m_ItemsInfo;
};

// The money line of a job's fee.
class BalanceRequirementBuilder {
public:
    // Stands outside IRequirementBuilder because its input is a sum of money, not a settings
    // entry; RequirementsLibrary therefore holds it separately.
    BalanceRequirementBuilder(std::shared_ptr<const ItemsRequirements::Library> library,
                              std::shared_ptr<const DescriptionFormatter> formatter);

    // Null for an amount of 0 or less.
    RequirementAdapterPtr Build(ProjectUtils::BigNumber amount) const;

private:
    std::shared_ptr<const ItemsRequirements::Library> m_Library;
    std::shared_ptr<const DescriptionFormatter> m_Formatter;
};

// Lines by the order of their category, then by category name.
class RequirementsComparer {
public:
    void SetOrder(std::string category, int priority);
    int GetOrder(std::string_view category) const;
    // Negative, zero or positive.
    int Compare(const IRequirement& x, const IRequirement& y) const;

private:
    // Keyed by name, so two categories may share an order number. With "Balance" and "Item" both
    // at 2, the orders tie and the names decide. Compare gives a three-way result, so a sort needs
    // Compare(x, y) < 0 as its predicate, not the bare number.
    std::map<std::string, int, std::less<>> m_CategoryToOrder;
};

// The lines of a catalogue item, built afresh at every call.
class RequirementsLibrary {
public:
    using Inject = di::Deps<GameItemsSettings::Library, IRequirementBuilder, BalanceRequirementBuilder,
                            di::Optional<RequirementsComparer>, GameCore::DependentItemResolver>;
    // The parameters follow the order of the Inject list, so change both together. The comparer is
    // the one optional dependency and may arrive null.
    RequirementsLibrary(std::shared_ptr<const GameItemsSettings::Library> itemsLibrary,
                        std::shared_ptr<const IRequirementBuilder> requirementBuilder,
                        std::shared_ptr<const BalanceRequirementBuilder> balanceRequirementBuilder,
                        std::shared_ptr<const RequirementsComparer> comparer,
                        std::shared_ptr<const GameCore::DependentItemResolver> dependentJobResolver);

    // Empty for an unknown item.
    std::vector<RequirementPtr> GetRequirements(std::string_view itemName) const;
    // For callers that already hold the settings item; the overload by name has to find it in the
    // library first.
    std::vector<RequirementPtr> GetRequirements(const GameItemsSettings::Item& item) const;

private:
    // Decides whether an entry is left out of the list. The implied level is a parameter, so it
    // can be worked out once per item and reused for each of its entries.
    bool IsHidden(const GameItemsSettings::Item& item, const GameItemsSettings::Requirement& entry,
                  std::uint32_t impliedEducation) const;
    // Depends on the item as a whole rather than on one entry, which is why it is kept apart from
    // IsHidden.
    std::uint32_t GetImpliedEducationLevel(const GameItemsSettings::Item& item) const;

    std::shared_ptr<const GameItemsSettings::Library> m_ItemsLibrary;
    std::shared_ptr<const IRequirementBuilder> m_RequirementBuilder;
    std::shared_ptr<const BalanceRequirementBuilder> m_BalanceRequirementBuilder;
    std::shared_ptr<const RequirementsComparer> m_Comparer;
    std::shared_ptr<const GameCore::DependentItemResolver> m_DependentJobResolver;
};

// Makes the line builders over the glossary and the model library.
class RequirementsFactory {
public:
    // These keys name format texts in the localization table. ItemFormat below is itself a format,
    // so it must not be looked up as a key.
    static constexpr std::string_view AgeFormatKey = "GUI/RequirementAge";
    static constexpr std::string_view ExperienceFormatKey = "GUI/RequirementExperience";
    static constexpr std::string_view CollectionFormatKey = "GUI/RequirementCollection";
    static constexpr std::string_view WelfareFormatKey = "GUI/RequirementWelfare";
    static constexpr std::string_view BalanceFormatKey = "GUI/RequirementBalance";
    // No table key: the text is the required item's title.
    static constexpr std::string_view ItemFormat = "{Item}";

    using Inject = di::Deps<LocalizationUtils::Localization, ItemsRequirements::Library, IItemsInfo,
                            ItemsTexts::Glossary>;
    RequirementsFactory(std::shared_ptr<const LocalizationUtils::Localization> localization,
                        std::shared_ptr<const ItemsRequirements::Library> requirementsLibrary,
                        std::shared_ptr<const IItemsInfo> itemsInfo,
                        std::shared_ptr<const ItemsTexts::Glossary> glossary);

    std::shared_ptr<IRequirementBuilder> CreateRequirementBuilder() const;
    std::shared_ptr<BalanceRequirementBuilder> CreateBalanceRequirementBuilder() const;
    // The balance line's place among the category table's requirement orders: after the jobs'.
    static constexpr int BalanceOrder = 2;
    // Static because the comparer needs nothing that a factory instance holds.
    static std::shared_ptr<RequirementsComparer> CreateComparer();

private:
    // Pairs the format found under a table key with the shared glossary; ItemFormat, not being a
    // key, can't come through here.
    std::shared_ptr<const DescriptionFormatter> Formatter(std::string_view key) const;

    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<const ItemsRequirements::Library> m_RequirementsLibrary;
    std::shared_ptr<const IItemsInfo> m_ItemsInfo;
    std::shared_ptr<const ItemsTexts::Glossary> m_Glossary;
};

// IRequirementBuilder, BalanceRequirementBuilder and RequirementsComparer declare no Inject list
// of their own, so they are made by the methods of RequirementsFactory.
class RequirementsFactoryInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// The check mark of a line, following the model on every update post.
class RequirementCheckIconBehaviour final
    : public ItemsView::DispatcherObserver<RequirementCheckIconBehaviour>,
      public BaseItemsView::IItemComponent<IRequirement> {
public:
    std::string m_CheckSprite;
    std::string m_UncheckSprite;
    // A plain pointer that stays null until the code that builds the object sets it.
    engine::widgets::Image* m_Icon = nullptr;

    void SetItem(RequirementPtr line) override;
    void UpdateView(bool animated) override;

private:
    // Null until the first SetItem, and an update post may come before that.
    RequirementPtr m_Requirement;
};

// The category icon of a line.
class RequirementIconBehaviour final : public BaseItemsView::ItemIconBehaviour<IRequirement> {};

// Line icons under "RequirementsIcons", by category; an extra job shows the job icon.
class RequirementIconSpriteAtlas final : public BaseItemsView::ItemIconSpriteAtlas<IRequirement> {
public:
    using ItemIconSpriteAtlas::ItemIconSpriteAtlas;

protected:
    // Maps a line to the file name of its icon. It takes the whole line, not just a category, so
    // an extra job can be sent to the job sprite.
    std::string GetSpriteLastPathComponent(const IRequirement& line) const override;
};

// The text of a line.
class RequirementTextBehaviour final : public BaseItemsView::ItemTextBehaviour<IRequirement> {
protected:
    std::string GetText(const IRequirement& line) const override { return line.Description(); }
};

// Adds nothing to the generic list; it gives the instantiation for IRequirement a name of its own.
class RequirementsListBehaviour final : public BaseItemsView::ItemsListBehaviour<IRequirement> {};

class RequirementsBehaviourInstaller final : public di::IInstaller {
public:
    static constexpr std::string_view ResourcesPath = "RequirementsIcons";
    void InstallBindings(di::Container& container) override;
};

class RequirementsListBehaviourInstaller final : public di::IInstaller {
public:
    // One line object per requirement, from this template followed by the list's tag.
    class ItemsFactory final : public BaseItemsView::ItemsListItemsFactory<IRequirement> {
    public:
        static constexpr std::string_view ResourcesPath = "Prefabs/RequirementItem";
        using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
        // ResourcesPath is static, so it can be read here, before the base and this object are
        // constructed.
        explicit ItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
            : ItemsListItemsFactory(std::string(ResourcesPath), std::move(factory)) {}
    };

    void InstallBindings(di::Container& container) override;
};

}  // namespace RequirementsView
