/*
 * Measures, builds and fills the objects of store rows, and builds some ahead for a cache. A
 * StoreRow is a variant, and the index of its alternative picks the row factory from a map that
 * ItemsFactory and ItemsCacheFiller each make from their list. The cells of single, duplex,
 * triplex and offer rows go through SingleItemsFactory, which keeps one template per item type.
 * Building and filling are separate steps, since an object may be parked under its cache
 * identifier and taken again for another row. The identifier must therefore tell apart whatever
 * Create builds differently and Init does not reset.
 */
#include "store/view/StoreRowFactories.h"

#include <utility>

#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "store/offers/view/OfferViews.h"
#include "store/view/StoreItemViews.h"
#include "store/view/StoreWindow.h"

namespace StoreView {

namespace {

// Null entries are skipped, and of two factories with the same kind the later in the list wins.
std::map<std::size_t, std::shared_ptr<IRowFactory>> FactoriesByKind(const RowFactories& factories) {
    std::map<std::size_t, std::shared_ptr<IRowFactory>> byKind;
    for (const auto& factory : factories) {
        if (factory) {
            byKind[factory->Kind()] = factory;
        }
    }
    return byKind;
}

// The pointer is borrowed from the map, which must outlive its use.
IRowFactory* FindFactory(const std::map<std::size_t, std::shared_ptr<IRowFactory>>& factories,
                         std::size_t kind) {
    const auto found = factories.find(kind);
    return found != factories.end() ? found->second.get() : nullptr;
}

// Cells of a row of two or three sit at its left, centre and right.
constexpr engine::Vector2 CellAnchors[] = {{0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}};

}  // namespace

// The first call builds a throwaway object to read its height. The result is kept even when no
// object could be made, so a failed measurement stays 0 and is not tried again.
float RowTemplate::Height() {
    if (!m_Height) {
        engine::GameObject* probe = m_Objects ? m_Objects->Create(m_Path) : nullptr;
        m_Height = probe ? probe->GetRectTransform().GetSizeDelta().Y : 0.0f;
        if (probe) {
            probe->DestroyImmediate();
        }
    }
    return *m_Height;
}

engine::GameObject* RowTemplate::Create() {
    return m_Objects ? m_Objects->Create(m_Path) : nullptr;
}

// std::get throws on another alternative, so the row must hold a StoreSection; ItemsFactory
// ensures this by choosing the factory by kind.
void HeaderItemsFactory::Init(engine::GameObject& object, const StoreRow& row, float) {
    if (auto* header = object.GetComponent<StoreViewSectionBehaviour>()) {
        const StoreSection section = std::get<StoreSection>(row);
        header->UpdateLabel(section);
        header->UpdateIcons(section);
    }
}

void DescriptionItemsFactory::Init(engine::GameObject& object, const StoreRow& row, float) {
    if (auto* description = object.GetComponent<StoreViewDescriptionBehaviour>()) {
        description->SetDescription(std::get<Description>(row));
    }
}

SingleItemsFactory::SingleItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> objects,
                                       di::Optional<StoreItemsIntegration::ItemsFactory> items)
    : m_Objects(std::move(objects)), m_Items(std::move(items)) {}

// Templates are made on first use, and at() throws for a type outside 0 to 41.
RowTemplate& SingleItemsFactory::TemplateOf(ItemType type) {
    auto& slot = m_Templates.at(static_cast<std::size_t>(type));
    if (!slot) {
        slot = std::make_unique<RowTemplate>(m_Objects, ItemTemplatePath(type));
    }
    return *slot;
}

float SingleItemsFactory::CellHeight(const SingleItem& cell) {
    return TemplateOf(cell.Type).Height();
}

engine::GameObject* SingleItemsFactory::CreateCell(const SingleItem& cell) {
    return TemplateOf(cell.Type).Create();
}

void SingleItemsFactory::InitCell(engine::GameObject& object, const SingleItem& cell) const {
    // A name the catalogue lacks leaves the cell as it is.
    if (StoreItemPtr item = m_Items ? m_Items->CreateItem(cell.Name) : nullptr) {
        StoreItemsHelper::SetItem(object, item);
    }
}

// The pointers lead into the row and must not outlive it. Their order is also the order of the
// children that Create attaches.
std::vector<const SingleItem*> MultiItemsFactory::CellsOf(const StoreRow& row) const {
    if (const auto* duplex = std::get_if<DuplexItem>(&row)) {
        return {&duplex->FirstItem, &duplex->SecondItem};
    }
    if (const auto* triplex = std::get_if<TriplexItem>(&row)) {
        return {&triplex->FirstItem, &triplex->SecondItem, &triplex->ThirdItem};
    }
    return {};
}

// The first cell's height stands for the whole row, as it does in Create.
float MultiItemsFactory::GetHeight(const StoreRow& row) {
    const auto cells = CellsOf(row);
    return cells.empty() ? 0.0f : m_Cells->CellHeight(*cells.front());
}

// Coins beside Tickets gives "Prefabs/CoinsStoreItem;Prefabs/TicketsStoreItem"; the swapped pair
// gets another identifier, because Init fills the children by position.
std::string MultiItemsFactory::GetItemCacheID(const StoreRow& row) {
    std::string id;
    for (const SingleItem* cell : CellsOf(row)) {
        id += (id.empty() ? "" : ";") + m_Cells->CellCacheID(*cell);
    }
    return id;
}

engine::GameObject* MultiItemsFactory::Create(const StoreRow& row, float width) {
    const auto cells = CellsOf(row);
    engine::GameObject* result = nullptr;
    float height = 0.0f;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        engine::GameObject* cell = m_Cells->CreateCell(*cells[i]);
        if (!cell) {
            continue;
        }
        // The row object is made only once a cell exists, in that cell's scene, so the result is
        // null when no cell could be built.
        if (!result) {
            result =
                cell->GetScene().CreateObject(cells.size() == 3 ? "TriplexStoreItem" : "DuplexStoreItem");
            height = cell->GetRectTransform().GetSizeDelta().Y;
        }
        engine::RectTransform& rt = cell->GetRectTransform();
        // The second cell of two skips the centre: i is 1, but it takes anchor 2, the right end.
        const engine::Vector2 anchor = cells.size() == 2 && i == 1 ? CellAnchors[2] : CellAnchors[i];
        rt.SetPivot(anchor);
        rt.SetAnchorMin(anchor);
        rt.SetAnchorMax(anchor);
        rt.SetAnchoredPosition({0.0f, 0.0f});
        cell->SetParent(result, false);
    }
    if (result) {
        result->GetRectTransform().SetSizeDelta({width, height});
    }
    return result;
}

void MultiItemsFactory::Init(engine::GameObject& object, const StoreRow& row, float width) {
    const auto cells = CellsOf(row);
    // A cell that could not be built leaves fewer children than cells, and positions would no
    // longer match, so such a row is left unfilled.
    if (object.GetChildCount() < static_cast<int>(cells.size())) {
        return;
    }
    engine::RectTransform& rt = object.GetRectTransform();
    // The width is set again because a row built ahead was made with width 0; the height from
    // Create stays.
    rt.SetSizeDelta({width, rt.GetSizeDelta().Y});
    for (std::size_t i = 0; i < cells.size(); ++i) {
        m_Cells->InitCell(*object.GetChild(static_cast<int>(i)), *cells[i]);
    }
}

ItemsFactory::ItemsFactory(RowFactories factories, std::shared_ptr<ProjectUtils::GameObjectsCache> cache)
    : m_Factories(FactoriesByKind(factories)), m_Cache(std::move(cache)) {}

IRowFactory* ItemsFactory::SelectFactory(std::size_t kind) const {
    return FindFactory(m_Factories, kind);
}

float ItemsFactory::GetHeight(const StoreRow& row) {
    IRowFactory* factory = SelectFactory(RowKind(row));
    return factory ? factory->GetHeight(row) : 0.0f;
}

engine::GameObject* ItemsFactory::Create(const StoreRow& row, float width) {
    IRowFactory* factory = SelectFactory(RowKind(row));
    if (!factory) {
        engine::Log::Warning("Store row without a factory");
        return nullptr;
    }
    // Taken and newly built objects both pass through Init below, so a reused row gets the
    // contents of its new key.
    engine::GameObject* object = m_Cache ? m_Cache->Take(factory->GetItemCacheID(row)) : nullptr;
    if (!object) {
        object = factory->Create(row, width);
    }
    if (object) {
        factory->Init(*object, row, width);
    }
    return object;
}

bool ItemsFactory::Release(engine::GameObject* object, const StoreRow& row) {
    IRowFactory* factory = SelectFactory(RowKind(row));
    if (object && factory && m_Cache && m_Cache->GetContainer()) {
        // The identifier must come from the row the object was built or last filled for, or a
        // later Take would hand out the wrong template.
        m_Cache->Add(factory->GetItemCacheID(row), object);
        return true;
    }
    // Without a cache to park in, the list destroys the row.
    return false;
}

ItemsCacheFiller::ItemsCacheFiller(RowFactories factories, PageBuilders builders)
    : m_Factories(FactoriesByKind(factories)), m_Builders(std::move(builders)) {
    for (const auto& builder : m_Builders) {
        // This counts rows, so one without a factory is included although GetItems yields no
        // object for it.
        m_ItemsCount += builder ? static_cast<int>(builder->GetItems().size()) : 0;
    }
}

IRowFactory* ItemsCacheFiller::SelectFactory(std::size_t kind) const {
    return FindFactory(m_Factories, kind);
}

// Returns a generator that builds one object per call and ends with nullopt. Its position lives in
// a shared Walk, so copies of the generator advance together, while a new GetItems call starts
// over. It captures this, so the filler must outlive it.
ProjectUtils::IGameObjectsCacheFiller::Items ItemsCacheFiller::GetItems() {
    struct Walk {
        std::size_t Builder = 0;
        StoreRows Rows;
        std::size_t Row = 0;
        bool Loaded = false;
    };
    auto walk = std::make_shared<Walk>();
    return [this, walk]() -> std::optional<ProjectUtils::CacheItem> {
        while (walk->Builder < m_Builders.size()) {
            if (!walk->Loaded) {
                const auto& builder = m_Builders[walk->Builder];
                walk->Rows = builder ? builder->GetItems() : StoreRows{};
                walk->Row = 0;
                walk->Loaded = true;
            }
            while (walk->Row < walk->Rows.size()) {
                // The position moves on before the object is returned, so the next call resumes at
                // the following row.
                const StoreRow& row = walk->Rows[walk->Row++];
                IRowFactory* factory = SelectFactory(RowKind(row));
                if (!factory) {
                    continue;
                }
                if (engine::GameObject* object = factory->Create(row, 0.0f)) {
                    return ProjectUtils::CacheItem{factory->GetItemCacheID(row), object};
                }
            }
            ++walk->Builder;
            walk->Loaded = false;
        }
        return std::nullopt;
    };
}

// The cache identifier is that of a plain cell of the same type, so offers and single items can
// reuse each other's objects.
void OfferItemsFactory::Init(engine::GameObject& object, const StoreRow& row, float) {
    m_Cells->InitCell(object, Cell(row));
    OffersSystem::OfferComponents::SetItem(object, std::get<OfferItem>(row).GetOffer());
}

}  // namespace StoreView
