/*
 * Finds the best item of each category the player has experience in and builds the screen part
 * that lists them below the best job and balance records. The resolver walks the experience record
 * and asks the library which of two items is better; the provider arranges the result by the
 * screen's categories and hands it to the list on Start. The list then makes one cell per item
 * from a template and passes the item to the cell's icon and text components. The templates must
 * be registered under the same paths the list asks for.
 */
#include "ui/small/BestItems.h"

#include <algorithm>
#include <tuple>
#include "frame/objects/TemplateSource.h"

#include "core/items/ItemsCategories.h"
#include "engine/GameObject.h"
#include "engine/widgets/LayoutGroup.h"
#include "ui/items/baseviews/ItemsHelper.h"
#include "util/ui/kit/ScreenKit.h"

namespace BestItemsView {

ItemsLibrary::ItemsLibrary(std::shared_ptr<const GameItemsSettings::Library> library,
                           std::vector<std::string> jobCategories)
    : m_Library(std::move(library)), m_JobCategories(std::move(jobCategories)) {}

// The position in the job category list, or -1 for a category that is not a job; Compare also uses
// it as a rank.
int ItemsLibrary::JobCategoryIndex(std::string_view category) const {
    auto it = std::find(m_JobCategories.begin(), m_JobCategories.end(), category);
    return it == m_JobCategories.end() ? -1 : static_cast<int>(it - m_JobCategories.begin());
}

std::string ItemsLibrary::GetCategory(std::string_view itemName) const {
    std::optional<GameItemsSettings::Item> item = m_Library->GetItem(itemName);
    // An unknown item gives an empty category, which GetItems takes as a sign to skip it.
    if (!item) {
        return {};
    }
    // An additional job counts among the jobs.
    return JobCategoryIndex(item->Category) >= 0 ? m_JobCategories.front() : item->Category;
}

int ItemsLibrary::Compare(std::string_view itemName0, std::string_view itemName1) const {
    const std::optional<GameItemsSettings::Item> a = m_Library->GetItem(itemName0);
    const std::optional<GameItemsSettings::Item> b = m_Library->GetItem(itemName1);
    // A known item beats an unknown one: with just the first known this gives 1 - 0 = 1, and with
    // neither known 0.
    if (!a || !b) {
        return static_cast<int>(a.has_value()) - static_cast<int>(b.has_value());
    }
    auto compare = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
    // Jobs compare by level, then by place in the job category list, then by pay, so a level 3 job
    // beats a level 2 job whatever they pay. Only the first item is tested, which is enough for
    // GetItems because it compares items of the same reported category.
    if (JobCategoryIndex(a->Category) >= 0) {
        return compare(
            std::make_tuple(a->Level, JobCategoryIndex(a->Category), a->PaymentPerMonth.ToDouble()),
            std::make_tuple(b->Level, JobCategoryIndex(b->Category), b->PaymentPerMonth.ToDouble()));
    }
    // Outside the jobs a premium item wins at equal level, since false sorts before true.
    return compare(std::make_tuple(a->Level, a->IsPremium), std::make_tuple(b->Level, b->IsPremium));
}

}  // namespace BestItemsView

BestItemsResolver::BestItemsResolver(std::shared_ptr<const BestItemsView::IItemsLibrary> itemsLibrary,
                                     std::shared_ptr<const GameCore::Experience> experience)
    : m_ItemsLibrary(std::move(itemsLibrary)), m_Experience(std::move(experience)) {}

std::vector<BestItem> BestItemsResolver::GetItems() const {
    std::vector<BestItem> bestItems;  // in the order categories are first met
    for (const GameCore::Experience::Item& item : m_Experience->GetAllItems()) {
        // An item without any experience cannot be an achievement.
        if (item.Periods == 0) {
            continue;
        }
        std::string category = m_ItemsLibrary->GetCategory(item.Name);
        if (category.empty()) {
            continue;
        }
        // A linear search keeps the order of first appearance, which a sorted map would lose.
        auto stored = std::find_if(bestItems.begin(), bestItems.end(),
                                   [&](const BestItem& best) { return best.Category == category; });
        // The comparison is strict, so on a tie the item met first stays. A better item replaces
        // just the name, and the entry keeps its place in the list.
        if (stored == bestItems.end()) {
            bestItems.push_back({item.Name, std::move(category)});
        } else if (m_ItemsLibrary->Compare(item.Name, stored->Name) > 0) {
            stored->Name = item.Name;
        }
    }
    return bestItems;
}

void BestItemsListInstaller::InstallBindings(di::Container& container) {
    ProjectUtils::BindTemplates<BestItemsTemplates>(container);
    container.Bind<ItemsFactory>().AsSingle();
    // Built by a method because the library wrapper also needs the job category list, which is
    // passed in directly rather than resolved from the container.
    container.Bind<BestItemsResolver>()
        .FromMethod([](di::Container& context) {
            auto library = std::make_shared<BestItemsView::ItemsLibrary>(
                context.Resolve<GameItemsSettings::Library>(),
                ItemsDefinition::ItemsCategory::GetJobCategories());
            return std::make_shared<BestItemsResolver>(library, context.Resolve<GameCore::Experience>());
        })
        .AsSingle();
    container.Bind<BestItemIconSpriteAtlas>()
        .FromMethod([] { return std::make_shared<BestItemIconSpriteAtlas>(std::string(IconsResourcesPath)); })
        .AsSingle();
}

// Replaces the whole list. The old cells go first and at once, so old and new ones never stand
// side by side in the layout; without a factory the list stays empty.
void BestItemsListBehaviour::SetItems(const std::vector<BestItem>& items) {
    for (engine::GameObject* cell : m_Cells) {
        cell->DestroyImmediate();
    }
    m_Cells.clear();
    if (!m_Factory) {
        return;
    }
    // With an empty tag this is exactly the path the cell template is registered under; any other
    // tag needs a template registered under the longer path.
    const std::string path = std::string(BestItemsListInstaller::ItemResourcesPath) + m_Tag;
    for (const BestItem& item : items) {
        engine::GameObject* cell = m_Factory->Create(path, &GetGameObject());
        if (!cell) {
            continue;
        }
        m_Cells.push_back(cell);
        // The cell gets its own copy, so it does not depend on the caller's vector, which may be a
        // temporary as in Start.
        BaseItemsView::ItemsHelper::SetItem<BestItem>(*cell, std::make_shared<const BestItem>(item));
    }
}

// The result follows the order of the categories, not of the items: items of Education, Job and
// Car with the categories Job, Education give Job, Education, and Car is dropped. A category
// without an item leaves no gap. With no categories at all the items come back unfiltered.
std::vector<BestItem> BestItemsProviderBehaviour::Arrange(const std::vector<BestItem>& items,
                                                          const std::vector<std::string>& categories) {
    if (items.empty() || categories.empty()) {
        return items;
    }
    std::vector<BestItem> arranged;
    for (const std::string& category : categories) {
        auto it = std::find_if(items.begin(), items.end(),
                               [&](const BestItem& item) { return item.Category == category; });
        if (it != items.end()) {
            arranged.push_back(*it);
        }
    }
    return arranged;
}

void BestItemsProviderBehaviour::Start() {
    if (m_Target && m_Resolver) {
        m_Target->SetItems(Arrange(m_Resolver->GetItems(), m_Categories));
    }
}

// Without an item or an atlas the sprite name is empty and the image is switched off, so a reused
// cell does not keep showing its former icon.
void BestItemIconBehaviour::SetItem(std::shared_ptr<const BestItem> item) {
    if (!m_Image) {
        return;
    }
    const std::string sprite = item && m_Atlas ? m_Atlas->GetSprite(*item) : std::string();
    m_Image->SetSprite(sprite);
    m_Image->SetEnabled(!sprite.empty());
}

// A missing title gives an empty text here, whereas JobTitle falls back to the raw name.
std::string BestItemTextBehaviour::GetText(const BestItem& item) const {
    return m_Glossary ? m_Glossary->GetTitle(item.Name).value_or(std::string()) : std::string();
}

void BestItemTextBehaviour::SetItem(std::shared_ptr<const BestItem> item) {
    if (m_Text) {
        m_Text->SetText(item ? GetText(*item) : std::string());
    }
}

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
    // No record yet: return early so that the glossary is not asked for an empty name.
    if (name.empty()) {
        return {};
    }
    return m_Glossary ? m_Glossary->GetTitle(name).value_or(name) : name;
}

// Each pair of labels is filled only when its sources are there; otherwise the labels keep the
// text they had. The balances need the format context as well as the record.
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

namespace {

using ScreenKit::PlaceTopLeft;

// Dark, read from the left, a line of 30 high each.
constexpr ScreenKit::TextStyle RecordText{.Colour = {0x30, 0x30, 0x30, 0xFF},
                                          .Vertical = engine::widgets::VerticalAlignment::Middle};
constexpr float LineHeight = 30.0f;

// The 48 high icon has 8 above and below it in the 64 high cell, and the title's middle, 17 + 15 =
// 32, is the cell's middle too. A change of CellHeight needs new offsets here.
void BuildCell(engine::GameObject& root) {
    PlaceTopLeft(root, 0.0f, 0.0f, 350.0f, BestItemsTemplates::CellHeight);
    root.AddComponent<engine::widgets::Image>()->SetSprite("achievement_cell");
    engine::GameObject* icon = root.CreateChild("Icon");
    PlaceTopLeft(*icon, 8.0f, 8.0f, 48.0f, 48.0f);
    // Both components sit on the cell's root, the object that SetItem is given, and point to the
    // widgets to fill.
    auto* iconBehaviour = root.AddComponent<BestItemIconBehaviour>();
    iconBehaviour->m_Image = ScreenKit::Icon(*icon);
    auto* textBehaviour = root.AddComponent<BestItemTextBehaviour>();
    textBehaviour->m_Text =
        ScreenKit::AddLabel(root, "Title", {68.0f, 17.0f, 270.0f, LineHeight}, RecordText.WithSize(22));
}

// The last record line ends at 96 + 30 = 126, inside the 130 high block; the list starts at 140
// and ends at 600, the root's height.
void BuildList(engine::GameObject& root) {
    PlaceTopLeft(root, 20.0f, 0.0f, 350.0f, 600.0f);
    engine::GameObject* records = root.CreateChild("Records");
    PlaceTopLeft(*records, 0.0f, 0.0f, 350.0f, 130.0f);
    auto* best = records->AddComponent<BestRecordsBehaviour>();
    best->m_JobInCurrentGame = ScreenKit::AddLabel(*records, "JobInCurrentGame",
                                                   {0.0f, 0.0f, 350.0f, LineHeight}, RecordText.WithSize(20));
    best->m_JobInAllGames = ScreenKit::AddLabel(*records, "JobInAllGames", {0.0f, 32.0f, 350.0f, LineHeight},
                                                RecordText.WithSize(20));
    best->m_BalanceInCurrentGame = ScreenKit::AddLabel(
        *records, "BalanceInCurrentGame", {0.0f, 64.0f, 350.0f, LineHeight}, RecordText.WithSize(20));
    best->m_BalanceInAllGames = ScreenKit::AddLabel(
        *records, "BalanceInAllGames", {0.0f, 96.0f, 350.0f, LineHeight}, RecordText.WithSize(20));

    engine::GameObject* listObject = root.CreateChild("List");
    PlaceTopLeft(*listObject, 0.0f, 140.0f, 350.0f, 460.0f);
    auto* layout = listObject->AddComponent<engine::widgets::VerticalLayoutGroup>();
    layout->SetSpacing(8.0f);
    // The layout places the cells but leaves their size as BuildCell set it. Six of them take 6 *
    // 64 + 5 * 8 = 424 of the 460 height.
    layout->SetChildControlSize(false, false);
    auto* list = listObject->AddComponent<BestItemsListBehaviour>();
    auto* provider = root.AddComponent<BestItemsProviderBehaviour>();
    // Set while the template is built, because the provider reads both fields in Start.
    provider->m_Target = list;
    provider->m_Categories = ItemsDefinition::ItemsCategory::GetAchievementCategories();
}

}  // namespace

void BestItemsTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(BestItemsListInstaller::ItemResourcesPath), &BuildCell);
    templates.Register(std::string(ListPath), &BuildList);
}
