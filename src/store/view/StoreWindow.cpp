/*
 * Takes the store's lists to a requested section and keeps their rows, tabs and headers in step
 * with it. A location enters through StoreLayerNavigator, which hands its section to whichever
 * list component sits on the layer's root: the paged list, or the list of a single section. The
 * paged list turns the section into a page, then either moves within the list on show or fills the
 * other of its two lists and swaps it in. Both kinds stop a running scroll before they start
 * another move, and both name their target by the section's row key. Init has to come before Awake
 * and OnEnable, which already read the injected builders.
 */
#include "store/view/StoreWindow.h"

#include <utility>

#include "engine/RectTransform.h"
#include "shell/navigation/StoreGameLocation.h"

namespace StoreView {

void StoreViewPagesListBehaviour::Init(std::shared_ptr<ItemsPagesBuilder> builder,
                                       std::shared_ptr<ProjectUtils::IGameObjectFactory> objects,
                                       std::shared_ptr<ItemsFactory> rows) {
    m_ItemsBuilder = std::move(builder);
    m_ObjectFactory = std::move(objects);
    m_ItemsFactory = std::move(rows);
}

void StoreViewPagesListBehaviour::Awake() {
    for (std::size_t i = 0; i < m_TabIcons.size(); ++i) {
        engine::widgets::Image* icon = m_TabIcons[i];
        engine::GameObject* tab = icon ? icon->GetGameObject().GetParent() : nullptr;
        const int page = static_cast<int>(i);
        // Without a builder no tab shows. With nine tabs and seven pages, tabs 0 to 6 show and 7
        // and 8 hide.
        const bool shown = m_ItemsBuilder && page < m_ItemsBuilder->PagesCount();
        if (tab) {
            tab->SetActive(shown);
        }
        if (shown) {
            icon->SetSprite("StoreTabs/" + std::string(SectionName(m_ItemsBuilder->GetDefaultSection(page))));
        }
    }
    // The layers component is added once; a later pass finds m_Container set and leaves. Where it
    // was not added, SwitchPage activates the list directly.
    if (!IsValidState() || m_Container) {
        return;
    }
    m_Container = m_ItemsListContainer->AddComponent<GameView::GameViewLayersContainerBehaviour>();
    m_Container->SetPlayHideAnimationOnReplacingLayers(true);
}

void StoreViewPagesListBehaviour::OpenPage(int page) {
    // A tap on the tab already open scrolls, and a tap on another tab switches at once. The
    // comparison has to use m_Page before SwitchPage overwrites it.
    UpdateList(page, m_ItemsBuilder ? m_ItemsBuilder->GetDefaultSection(page) : StoreSection::BestOffers,
               page == m_Page);
}

void StoreViewPagesListBehaviour::OpenSection(StoreSection section, bool animated) {
    if (!IsValidState() || !m_ItemsBuilder) {
        return;
    }
    int page = m_ItemsBuilder->GetPage(section);
    // A negative page means that no page holds the section. The section is replaced along with the
    // page, because the requested one would have no row on page 0 to focus.
    if (page < 0) {
        page = 0;
        section = m_ItemsBuilder->GetDefaultSection(0);
    }
    UpdateList(page, section, animated);
}

void StoreViewPagesListBehaviour::UpdateList(int page, StoreSection section, bool animated) {
    StopAnimation();
    // The page number alone is not enough: m_Page starts at 0 before any list exists, so a first
    // opening of page 0 must still go through SwitchPage.
    if (m_CurrentList && page == m_Page) {
        UpdateCurrentList(section, animated);
    } else {
        SwitchPage(page, section);
    }
}

void StoreViewPagesListBehaviour::UpdateCurrentList(StoreSection section, bool animated) {
    // The animated path only scrolls and leaves the rows as they are. The other path reads the
    // page's items again, so changes to the items come in here.
    if (animated) {
        m_Animation =
            m_CurrentList->GetFocusOnItemWithKeyAnimation(StoreRow(section), AnimatedScrollDuration);
    } else {
        m_CurrentList->UpdateItems(m_ItemsBuilder->GetItems(m_Page), StoreRow(section));
    }
}

void StoreViewPagesListBehaviour::SwitchPage(int page, StoreSection section) {
    m_Page = page;
    if (m_Menu) {
        m_Menu->SetActiveToggleIndex(page);
    }
    StoreList* list = GetOrCreateNextList();
    if (!list) {
        return;
    }
    m_CurrentList = list;
    // The list gets its rows and its focus before it is shown, so the swap brings in a page that
    // is already filled.
    list->SetItems(m_ItemsBuilder->GetItems(page), StoreRow(section));
    if (m_Container) {
        m_Container->Show(list->GetGameObject(), nullptr);
    } else {
        list->GetGameObject().SetActive(true);
    }
}

// Lists are made on demand: opening pages 0, 1 and 2 in turn uses the first list, the second, then
// the first again. A creation that gave null is tried again on the next call.
StoreList* StoreViewPagesListBehaviour::GetOrCreateNextList() {
    if (!m_FirstList) {
        return m_FirstList = CreateList();
    }
    if (!m_SecondList) {
        return m_SecondList = CreateList();
    }
    return m_CurrentList == m_FirstList ? m_SecondList : m_FirstList;
}

StoreList* StoreViewPagesListBehaviour::CreateList() {
    if (!m_ObjectFactory) {
        return nullptr;
    }
    StoreList* list = m_ObjectFactory->Create<StoreList>(m_ItemsListPrefab, m_ItemsListContainer);
    if (list) {
        // The row factory goes in before SwitchPage calls SetItems, which needs it to make rows.
        list->SetFactory(m_ItemsFactory);
    }
    return list;
}

void StoreViewPagesListBehaviour::StopAnimation() {
    // A new scroll starts from where the old one stood: it is not finished first.
    m_Animation.Kill(false);
    m_Animation = {};
}

void StoreViewItemsListBehaviour::Init(PageBuilders builders, std::shared_ptr<ItemsFactory> rows) {
    m_Builders = std::move(builders);
    m_Rows = std::move(rows);
}

// The builder is chosen on the first enable only, so m_Section must be set by then. The first
// builder with that default section wins. The items are read again on every enable, and with no
// matching builder the list is left alone.
void StoreViewItemsListBehaviour::OnEnable() {
    if (!m_Initialised) {
        m_Initialised = true;
        for (const auto& builder : m_Builders) {
            if (builder && builder->DefaultSection() == m_Section) {
                m_Builder = builder;
                break;
            }
        }
        if (m_List) {
            m_List->SetFactory(m_Rows);
        }
    }
    if (m_Builder && m_List) {
        m_List->SetItems(m_Builder->GetItems(), StoreRow(m_Section));
    }
}

void StoreViewItemsListBehaviour::OpenSection(StoreSection section, bool animated) {
    StopAnimation();
    if (!m_List) {
        return;
    }
    // The section only names a row to focus. The builder stays the one chosen in OnEnable, and the
    // rows are not read again here.
    if (animated) {
        m_Animation = m_List->GetFocusOnItemWithKeyAnimation(StoreRow(section), AnimatedScrollDuration);
    } else {
        m_List->FocusOnItemWithKey(StoreRow(section));
    }
}

void StoreViewItemsListBehaviour::StopAnimation() {
    m_Animation.Kill(false);
    m_Animation = {};
}

void StoreViewSectionBehaviour::UpdateLabel(StoreSection section) {
    if (!m_Label) {
        return;
    }
    const std::string name(SectionName(section));
    std::string text;
    if (m_Localization) {
        // The "GUI/" text wins. The argument of value_or is evaluated in any case, so the "Store/"
        // key is looked up even when the first one has a text.
        text = m_Localization->Translate("GUI/" + name)
                   .value_or(m_Localization->Translate("Store/" + name).value_or(std::string()));
    }
    m_Label->SetText(text);
}

// Both icons take the same sprite, from the first entry for the section. Without an entry they
// hide, so a row that moves to another section does not keep the former picture.
void StoreViewSectionBehaviour::UpdateIcons(StoreSection section) {
    const StoreViewSectionBehaviour::SpriteInfo* found = nullptr;
    for (const SpriteInfo& info : m_Sprites) {
        if (info.Section == section) {
            found = &info;
            break;
        }
    }
    for (engine::widgets::Image* icon : {m_LeftIcon, m_RightIcon}) {
        if (!icon) {
            continue;
        }
        icon->GetGameObject().SetActive(found != nullptr);
        if (found) {
            icon->SetSprite(found->Sprite);
        }
    }
}

// The state is stored even when the indicator or the label is absent, so IsOn answers either way.
void StoreViewSectionButtonBehaviour::SetState(bool isOn) {
    m_State = isOn;
    if (m_Indicator) {
        m_Indicator->SetActive(isOn);
    }
    if (m_Label) {
        const LabelState& state = isOn ? m_ToggleOnState : m_ToggleOffState;
        m_Label->SetColour(state.Color);
        m_Label->SetFontSize(state.Size);
    }
}

void StoreViewDescriptionBehaviour::SetDescription(const Description& description) {
    if (m_Label) {
        // A key with no translation clears the label, so neither the key nor an earlier text
        // shows.
        m_Label->SetText(m_Localization
                             ? m_Localization->Translate(description.LocalizationKey).value_or(std::string())
                             : std::string());
    }
}

void StoreLayerNavigator::OpenLocation(engine::RectTransform& transform, GameView::GameLayerState state,
                                       const GameView::GameLocation& location) {
    const auto* store = dynamic_cast<const GameView::StoreGameLocation*>(&location);
    // A location of another kind, which the cast turns into null, opens the best offers.
    const StoreSection section = store ? store->Section() : StoreSection::BestOffers;
    // Only a layer that is already active scrolls; one being brought up jumps straight to the
    // section.
    const bool animated = state == GameView::GameLayerState::Active;
    engine::GameObject& root = transform.GetGameObject();
    if (auto* pages = root.GetComponent<StoreViewPagesListBehaviour>()) {
        pages->OpenSection(section, animated);
    } else if (auto* list = root.GetComponent<StoreViewItemsListBehaviour>()) {
        list->OpenSection(section, animated);
    }
}

std::string WelfareStoreGuard::GetTag(GameCore::WelfareType type) {
    switch (type) {
        case GameCore::WelfareType::Health:
            return "HealthStore";
        case GameCore::WelfareType::Happiness:
            return "HappinessStore";
        case GameCore::WelfareType::LifeTime:
            return "LifeTimeStore";
    }
    return {};
}

void WelfareStoreCloseBehaviour::UpdateView(bool) {
    // This is the condition on which WelfareStoreGuard reports the store unavailable, so an open
    // store closes when the guard would shut it. Without a booster service the store stays open.
    if (!m_Booster || !m_Booster->IsIrreducible(m_StoreType)) {
        return;
    }
    if (m_DialogManager) {
        m_DialogManager->Close();
    }
    if (m_Navigator) {
        m_Navigator->OpenMainLayer();
    }
}

}  // namespace StoreView
