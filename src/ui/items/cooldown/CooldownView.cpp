/*
 * Shows an item's cooldown in two places: as animated tools over its cell icon and as two dialogs,
 * one to start the wait and one to follow it. On a cell, each item change or refresh compares the
 * item's state with the running animation and starts or stops the tools. The start dialog receives
 * its item through SetItem, while the speed-up dialog looks up the cooling item by name when it is
 * enabled. The panels are built in code and registered as templates, and the installer binds the
 * sprite table and item lookup they depend on.
 */
#include "ui/items/cooldown/CooldownView.h"

#include <utility>

#include "core/items/CategoryInfo.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "frame/objects/TemplateSource.h"
#include "shell/dialogs/DialogBehaviours.h"
#include "shell/dialogs/PanelParts.h"
#include "shell/scene/TemplateBehaviours.h"
#include "ui/items/BaseItemsView.h"
#include "ui/items/ItemTimers.h"
#include "ui/items/factories/CellTemplates.h"
#include "util/ui/kit/ScreenKit.h"
#include "values/Assert.h"
#include "values/Duration.h"

namespace ItemsCooldownView {

namespace tween = engine::tween;

// Builds the sprite table from the category table. A category with no first tool gets no entry, so
// TryGetSprites returns nullopt for it and SetCategory leaves the images alone.
std::shared_ptr<SpriteAtlas> SpriteAtlas::CreateDefault() {
    std::map<std::string, IconsPair, std::less<>> tools;
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        if (!info.FirstTool.empty()) {
            tools.emplace(info.Name, IconsPair{std::string(ResourcesPath) + std::string(info.FirstTool),
                                               std::string(ResourcesPath) + std::string(info.SecondTool)});
        }
    }
    return std::make_shared<SpriteAtlas>(std::move(tools));
}

std::optional<IconsPair> SpriteAtlas::TryGetSprites(std::string_view category) const {
    // The map's transparent comparator lets find take the string_view without building a
    // std::string.
    auto it = m_SpriteMatcher.find(category);
    if (it == m_SpriteMatcher.end()) {
        return std::nullopt;
    }
    return it->second;
}

InventoryItemProvider::InventoryItemProvider(
    std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary,
    std::shared_ptr<const CoreItems::EducationLibrary> educationLibrary,
    std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> factory)
    : m_InventoryLibrary(std::move(inventoryLibrary)),
      m_EducationLibrary(std::move(educationLibrary)),
      m_Factory(std::move(factory)) {
    DebugUtils::Assert::IsNotNull(m_InventoryLibrary);
    DebugUtils::Assert::IsNotNull(m_EducationLibrary);
    DebugUtils::Assert::IsNotNull(m_Factory);
}

// The inventory is asked first, so a name known to both libraries comes back as an inventory item.
// The education library only confirms that the name exists, so the category of a course is filled
// in from the constant.
ItemsView::ItemPtr InventoryItemProvider::GetItemByName(std::string_view name) const {
    if (auto item = m_InventoryLibrary->GetItem(name)) {
        return m_Factory->Create(std::string(name), item->Category, ItemsView::Payment::Free);
    }
    if (m_EducationLibrary->HasItem(name)) {
        return m_Factory->Create(std::string(name), std::string(ItemsDefinition::ItemsCategory::Education),
                                 ItemsView::Payment::Free);
    }
    return nullptr;
}

// Changes only the images and never the tweens, so it may be called while the loop runs. Without
// an atlas or an entry for the category, the previous sprites stay.
void CooldownAnimationBehaviour::SetCategory(std::string_view itemCategory) {
    if (!m_SpriteAtlas) {
        return;
    }
    auto pair = m_SpriteAtlas->TryGetSprites(itemCategory);
    if (!pair) {
        return;
    }
    // A tool without a sprite would draw as a plain square, so the tools draw only once they have one.
    const auto set = [](engine::widgets::Image* image, const std::string& sprite) {
        if (image) {
            image->SetSprite(sprite);
            image->SetEnabled(!sprite.empty());
        }
    };
    set(m_First, pair->FirstSprite);
    set(m_Second, pair->SecondSprite);
}

// Cancels both the loop and the scale tween. Every start, stop and destruction goes through here
// first, so two tweens never compete for the same transform.
void CooldownAnimationBehaviour::Kill() {
    m_MainSeq.Kill();
    m_ScaleTween.Kill();
}

void CooldownAnimationBehaviour::PlayAnim() {
    // A shrink left over from StopAnim has to go before the new start, or its completion would
    // deactivate the tools that are about to appear.
    Kill();
    tween::TweenManager& manager = tween::TweenManager::For(GetEngine());
    m_MainSeq = manager.CreateSequence();
    m_MainSeq.SetLink(GetGameObject());
    // The callbacks run after this method returns, so they capture copies of the pointer arrays
    // instead of references to locals.
    auto tools = m_Tools;
    auto positions = m_ToolsPositions;
    // A loop that was killed midway leaves the tools shifted or turned, so the start puts them
    // back to their rest pose.
    m_MainSeq.OnStart([tools] {
        for (engine::RectTransform* tool : tools) {
            if (tool) {
                tool->SetAnchoredPosition({0.0f, 0.0f});
                tool->SetLocalRotation(0.0f);
            }
        }
    });
    // The legs go there and back within one loop.
    constexpr float leg = LoopDuration / static_cast<float>(Legs);
    // Both tweens are joined, so the slide and the turn run side by side; a missing tool simply
    // leaves its tween out.
    if (tools[0]) {
        m_MainSeq.Join(tween::MoveAnchored(*tools[0], {50.0f, 0.0f}, leg)
                           .SetEase(tween::Ease::InOutSine)
                           .SetLoops(Legs, tween::LoopType::Yoyo));
    }
    if (tools[1]) {
        m_MainSeq.Join(tween::RotateTo(*tools[1], -25.0f, leg)
                           .SetEase(tween::Ease::InOutSine)
                           .SetLoops(Legs, tween::LoopType::Yoyo));
    }
    // Moves a holder, not the tool inside it, so the jump adds to the tool's own tween. With
    // holder 0 at (10, -50) and turned by 10 degrees, the slide of up to 50 units runs from that
    // point along the tilted axis.
    const auto place = [positions](int index, engine::Vector2 position, float rotation) {
        if (engine::RectTransform* holder = positions[static_cast<std::size_t>(index)]) {
            holder->SetAnchoredPosition(position);
            holder->SetLocalRotation(rotation);
        }
    };
    // The jumps split the loop into three equal parts: holders at the origin until 0.25, at these
    // places until 0.5, and at the next ones until 0.75. The times are fixed numbers, so a
    // different LoopDuration would need them adjusted.
    m_MainSeq.InsertCallback(0.25f, [place] {
        place(0, {10.0f, -50.0f}, 10.0f);
        place(1, {50.0f, 50.0f}, 0.0f);
    });
    m_MainSeq.InsertCallback(0.5f, [place] {
        place(0, {10.0f, 50.0f}, -25.0f);
        place(1, {-5.0f, -100.0f}, 0.0f);
    });
    // Returns the holders to the origin at the very end, so the next pass begins from the same
    // layout as the first.
    m_MainSeq.InsertCallback(LoopDuration, [place] {
        place(0, {0.0f, 0.0f}, 0.0f);
        place(1, {0.0f, 0.0f}, 0.0f);
    });
    // A loop count of -1 repeats without end, so the animation stops only when the sequence is
    // killed.
    m_MainSeq.SetLoops(-1, tween::LoopType::Restart);

    if (m_ToolsTransform) {
        // The scale is zeroed before the object is activated, so the tools grow in rather than
        // flash at full size.
        m_ToolsTransform->SetLocalScale({0.0f, 0.0f});
        m_ToolsTransform->GetGameObject().SetActive(true);
        m_ScaleTween = tween::ScaleTo(*m_ToolsTransform, 1.0f, ScaleDuration).SetEase(tween::Ease::OutSine);
    }
}

// Stops the loop at once, then shrinks the tools over ScaleDuration. IsPlaying follows the loop
// and not the shrink, so the icon can come back while the tools are still fading out.
void CooldownAnimationBehaviour::StopAnim() {
    Kill();
    if (!m_ToolsTransform) {
        return;
    }
    // The shrink starts from full size even if the tools were still growing in when they were
    // stopped.
    m_ToolsTransform->SetLocalScale({1.0f, 1.0f});
    // A local copy lets the completion callback capture the transform alone, without this
    // behaviour.
    engine::RectTransform* tools = m_ToolsTransform;
    m_ScaleTween = tween::ScaleTo(*m_ToolsTransform, 0.0f, ScaleDuration)
                       .SetEase(tween::Ease::InSine)
                       .OnComplete([tools] { tools->GetGameObject().SetActive(false); });
}

// For a cell that must show its new state without a transition: the tools vanish in the same call,
// and any running shrink is dropped with its callback.
void CooldownAnimationBehaviour::StopAnimImmediately() {
    Kill();
    if (m_ToolsTransform) {
        m_ToolsTransform->SetLocalScale({0.0f, 0.0f});
        m_ToolsTransform->GetGameObject().SetActive(false);
    }
}

void CooldownAnimationBehaviour::OnDestroy() {
    // The scale tween isn't linked to the object as the sequence is, so it has to be killed by
    // hand before its target goes away.
    Kill();
}

void CoreItemCooldownAnimationBehaviour::SetItem(ItemsView::ItemPtr item) {
    // A null item or one that isn't an inventory item casts to null, which UpdateView treats as
    // not cooling, so a reused cell loses its tools.
    m_Item = std::dynamic_pointer_cast<const ItemsView::InventoryItem>(item);
    if (m_Animation && m_Item) {
        // The sprites are set before UpdateView can start the loop, so the tools never appear with
        // the previous category's images.
        m_Animation->SetCategory(m_Item->Category());
    }
    UpdateView(false);
}

// Brings the animation in line with the item's state. It is safe to repeat: PlayAnim and the stops
// run only when the wanted state differs from the current one, so regular refreshes don't restart
// the loop.
void CoreItemCooldownAnimationBehaviour::UpdateView(bool animated) {
    if (!m_Animation) {
        return;
    }
    const bool wanted = m_Item && m_Item->GetState() == ItemsView::InventoryItem::State::SpeedUp;
    if (wanted != m_Animation->IsPlaying()) {
        if (wanted) {
            m_Animation->PlayAnim();
        } else if (animated) {
            m_Animation->StopAnim();
        } else {
            m_Animation->StopAnimImmediately();
        }
    }
    // Runs after the start or stop above, because the icon's visibility is read from the
    // animation's new state. It also runs when nothing changed, so the icon gets every refresh.
    if (m_Icon) {
        m_Icon->SetHidden(m_Animation->IsPlaying());
        m_Icon->UpdateView(animated);
    }
}

void CoreItemCooldownSpeedUpDialogBehaviour::Init(
    std::shared_ptr<ItemsCooldown::Cooldown> cooldown, std::shared_ptr<InventoryItemProvider> provider,
    std::shared_ptr<GameView::IDialogPresenter> presenter,
    std::shared_ptr<LocalizationUtils::Localization> localization,
    std::shared_ptr<ItemsTexts::Glossary> glossary) {
    m_Cooldown = std::move(cooldown);
    m_ItemProvider = std::move(provider);
    m_DialogPresenter = std::move(presenter);
    m_Localization = std::move(localization);
    m_Glossary = std::move(glossary);
}

// The flag lets only the first call through, since refreshes keep arriving and each one that finds
// no cooldown asks to close. OnEnable clears it for the next showing.
void CoreItemCooldownSpeedUpDialogBehaviour::Close() {
    if (!m_Closing && m_DialogPresenter) {
        m_Closing = true;
        m_DialogPresenter->Close();
    }
}

void CoreItemCooldownSpeedUpDialogBehaviour::OnEnable() {
    m_Closing = false;
    if (!m_Cooldown || !m_Cooldown->IsActive()) {
        // The panel is enabled before the presenter shows it: close it on its first frame.
        m_CloseOnUpdate = true;
        return;
    }
    const std::string& name = m_Cooldown->GetItemName();
    if (m_ItemProvider) {
        if (ItemsView::ItemPtr item = m_ItemProvider->GetItemByName(name)) {
            // The dialog finds its own item and hands it to the panel, so whoever opens it need
            // not pass one.
            BaseItemsView::ItemsHelper::SetItem(GetGameObject(), item);
        }
    }
    if (m_Label && m_Localization) {
        // Falls back step by step: a missing title gives way to the raw item name, and a failed
        // format to the pattern key itself, so the label is never left with old text.
        const std::string title = m_Glossary ? m_Glossary->GetTitle(name).value_or(name) : name;
        m_Label->SetText(m_Localization->Format(m_Format.m_LocalizationPattern, {title})
                             .value_or(m_Format.m_LocalizationPattern));
    }
}

void CoreItemCooldownSpeedUpDialogBehaviour::Update(float) {
    if (m_CloseOnUpdate) {
        m_CloseOnUpdate = false;
        Close();
    }
}

// Each refresh checks whether the cooldown still runs, which is how the panel notices the end of
// the wait while open.
void CoreItemCooldownSpeedUpDialogBehaviour::UpdateView(bool) {
    if (!m_Cooldown || !m_Cooldown->IsActive()) {
        Close();
    }
}

void CoreItemCooldownStartDialogBehaviour::Init(
    std::shared_ptr<ItemsCooldown::CooldownController> cooldown,
    std::shared_ptr<ItemsCooldown::IDurationInfo> durationInfo,
    std::shared_ptr<ItemsView::IActivator> activator, std::shared_ptr<GameView::IDialogPresenter> presenter,
    std::shared_ptr<LocalizationUtils::Localization> localization) {
    m_Cooldown = std::move(cooldown);
    m_DurationInfo = std::move(durationInfo);
    m_Activator = std::move(activator);
    m_DialogPresenter = std::move(presenter);
    m_Localization = std::move(localization);
}

void CoreItemCooldownStartDialogBehaviour::SetItem(ItemsView::ItemPtr item) {
    // Stored before the checks below, so the start button still works when the label or a service
    // for the message is missing.
    m_Item = std::move(item);
    if (!m_Item || !m_Label || !m_Localization || !m_DurationInfo) {
        return;
    }
    // A second of the wait is a day of the game.
    const auto days = ProjectUtils::Duration::Days(m_DurationInfo->GetCooldownDuration(m_Item->Name()));
    m_Label->SetText(m_Localization->Format(m_Format.m_LocalizationPattern, {TextUtils::FormatArg(days)})
                         .value_or(m_Format.m_LocalizationPattern));
}

void CoreItemCooldownStartDialogBehaviour::StartCooldown() {
    if (!m_Item) {
        return;
    }
    // The duration is asked for again at the press instead of being kept from SetItem, so the
    // cooldown gets the value valid at that moment.
    if (m_Cooldown && m_DurationInfo) {
        m_Cooldown->Start(m_Item->Name(), m_DurationInfo->GetCooldownDuration(m_Item->Name()));
    }
    if (m_DialogPresenter) {
        m_DialogPresenter->Close();
    }
}

// Hands the item straight to the activator and closes the panel, without going through the
// cooldown controller.
void CoreItemCooldownStartDialogBehaviour::OnLaunchCompleted(bool rewarded) {
    if (!rewarded || !m_Item) {
        return;
    }
    if (m_Activator) {
        m_Activator->Activate(m_Item);
    }
    if (m_DialogPresenter) {
        m_DialogPresenter->Close();
    }
}

// Builds icon > CooldownTools > Position0 and Position1 > Tool. The holder level is needed because
// the jumps and the tweens each write a position or rotation, and on one transform they would
// overwrite each other. The hidden icon may be null, as UpdateView checks it.
CoreItemCooldownAnimationBehaviour* CooldownCellParts::Add(engine::GameObject& icon,
                                                           ItemsView::HiddenIconBehaviour* hidden) {
    const engine::Vector2 size = icon.GetRectTransform().GetSizeDelta();
    engine::GameObject* tools = icon.CreateChild("CooldownTools");
    tools->GetRectTransform().SetSizeDelta(size);
    auto* animation = tools->AddComponent<CooldownAnimationBehaviour>();
    animation->m_ToolsTransform = &tools->GetRectTransform();
    for (std::size_t i = 0; i < 2; ++i) {
        engine::GameObject* position = tools->CreateChild("Position" + std::to_string(i));
        // Holder and tool share one size, 0.6 of the icon: for a 100 by 100 icon both are 60 by
        // 60.
        position->GetRectTransform().SetSizeDelta({size.X * 0.6f, size.Y * 0.6f});
        engine::GameObject* tool = position->CreateChild("Tool");
        tool->GetRectTransform().SetSizeDelta({size.X * 0.6f, size.Y * 0.6f});
        auto* image = tool->AddComponent<engine::widgets::Image>();
        // The tools lie over the icon, so they must not catch the pointer input meant for the
        // cell.
        image->SetRaycastTarget(false);
        // Drawn once its category gives it a sprite.
        image->SetEnabled(false);
        (i == 0 ? animation->m_First : animation->m_Second) = image;
        animation->m_Tools[i] = &tool->GetRectTransform();
        animation->m_ToolsPositions[i] = &position->GetRectTransform();
    }
    // Starts inactive because PlayAnim activates the holder when a cooldown is first shown.
    tools->SetActive(false);
    // The component sits on the icon, which stays active, so it hears every refresh.
    auto* cell = icon.AddComponent<CoreItemCooldownAnimationBehaviour>();
    cell->m_Animation = animation;
    cell->m_Icon = hidden;
    return cell;
}

namespace {

using engine::GameObject;
using engine::widgets::Text;
using GameView::PanelParts::PanelText;
using ScreenKit::Place;

// Adds a bottom button with a caption. The caption comes back through label, so the caller can
// give it either a fixed text or a translation key.
engine::widgets::Button* Button(GameObject& panel, const char* name, float fromX, float toX,
                                const char* sprite, Text*& label) {
    engine::widgets::Button* button = GameView::PanelParts::AddBottomButton(panel, name, fromX, toX, sprite);
    label = GameView::PanelParts::AddCaption(button->GetGameObject(), 24);
    return button;
}

// The panel, its presenter, and the item's icon and title under the message.
GameView::DialogPresenterBehaviour* BuildPanel(GameObject& root, Text*& message) {
    // Lays out what both dialogs share, from the top down: the message at 16 to 96 units below the
    // edge, the icon at 104 to 200, the title at 204 to 240. A row added by a caller has to start
    // below 240. The presenter is returned for the close button, and the message label for the
    // dialog component.
    GameView::DialogPresenterBehaviour* presenter = GameView::PanelParts::BuildRoot(root, {360.0f, 360.0f});

    GameObject* label = root.CreateChild("Message");
    Place(*label, {0.0f, 1.0f}, {1.0f, 1.0f}, {20.0f, -96.0f}, {-20.0f, -16.0f});
    message = ScreenKit::Label(*label, PanelText.WithSize(24));

    GameObject* icon = root.CreateChild("Icon");
    Place(*icon, {0.5f, 1.0f}, {0.5f, 1.0f}, {-48.0f, -200.0f}, {48.0f, -104.0f});
    auto* image = icon->AddComponent<engine::widgets::Image>();
    icon->AddComponent<ItemsView::IconBehaviour>()->m_Icon = image;

    GameObject* title = root.CreateChild("Title");
    Place(*title, {0.0f, 1.0f}, {1.0f, 1.0f}, {20.0f, -240.0f}, {-20.0f, -204.0f});
    Text* titleText = ScreenKit::Label(*title, PanelText.WithSize(22));
    auto* provider = title->AddComponent<ItemsView::TextProviderBehaviour>();
    provider->m_Tag = ItemsView::TextProviderBehaviour::TextTag::Title;
    ScreenKit::BindText(provider->m_OnValueChanged, *titleText);
    return presenter;
}

void BuildSpeedUpPanel(GameObject& root) {
    Text* message = nullptr;
    GameView::DialogPresenterBehaviour* presenter = BuildPanel(root, message);
    auto* dialog = root.AddComponent<CoreItemCooldownSpeedUpDialogBehaviour>();
    dialog->m_Label = message;
    dialog->m_Format.m_LocalizationPattern = std::string(CooldownDialogTemplates::SpeedUpTitleKey);

    // The wait left, counted by the cooling item's timer.
    GameObject* timer = root.CreateChild("Timer");
    // Continues the shared layout 4 units below the title, which ends at 240, and takes 32 units
    // of height.
    Place(*timer, {0.0f, 1.0f}, {1.0f, 1.0f}, {20.0f, -276.0f}, {-20.0f, -244.0f});
    root.AddComponent<ItemsView::TimerItemBehaviour>();
    auto* timerView = timer->AddComponent<TimerView::ItemsTimerBehaviour>();
    timerView->m_Target = timer;
    timerView->m_Label = ScreenKit::Label(*timer, PanelText.WithSize(22));
    timerView->m_Format.m_LocalizationPattern = std::string(ItemsView::CellTemplates::TimerKey);

    Text* closeLabel = nullptr;
    engine::widgets::Button* close = Button(root, "Close", 0.2f, 0.8f, "button", closeLabel);
    closeLabel->SetText("OK");
    // The listener keeps a raw pointer to the presenter, which has to live as long as the button
    // does.
    close->OnClick.AddListener([presenter] { presenter->Close(); });
    // Refreshes the timer and closes the panel once the cooldown is over.
    root.AddComponent<ItemsView::CellUpdaterBehaviour>();
}

// Unlike the speed-up panel, this one has no timer or updater: its item and message come through
// SetItem and stay until the dialog closes.
void BuildStartPanel(GameObject& root) {
    Text* message = nullptr;
    GameView::DialogPresenterBehaviour* presenter = BuildPanel(root, message);
    auto* dialog = root.AddComponent<CoreItemCooldownStartDialogBehaviour>();
    dialog->m_Label = message;
    dialog->m_Format.m_LocalizationPattern = std::string(CooldownDialogTemplates::StartMessageKey);

    Text* closeLabel = nullptr;
    engine::widgets::Button* close = Button(root, "Close", 0.0f, 0.5f, "button_secondary", closeLabel);
    closeLabel->SetText("\xE2\x9C\x95");
    close->OnClick.AddListener([presenter] { presenter->Close(); });

    Text* startLabel = nullptr;
    engine::widgets::Button* start = Button(root, "Start", 0.5f, 1.0f, "button", startLabel);
    ScreenKit::Translate(*startLabel, CooldownDialogTemplates::StartButtonKey);
    // StartCooldown closes the panel itself, so this button needs no call to the presenter.
    start->OnClick.AddListener([dialog] { dialog->StartCooldown(); });
}

}  // namespace

// Registers each builder under the dialog's template path, not its name, so the constants in the
// dialog table are the single place to change a path.
void CooldownDialogTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(SpeedUpDialog.Path), &BuildSpeedUpPanel);
    templates.Register(std::string(StartDialog.Path), &BuildStartPanel);
}

// Both the sprite table and the item lookup are single instances, so the category table is turned
// into sprites once and shared by the cells.
void CooldownViewInstaller::InstallBindings(di::Container& container) {
    container.Bind<SpriteAtlas>()
        .FromMethod([](di::Container&) { return SpriteAtlas::CreateDefault(); })
        .AsSingle();
    container.Bind<InventoryItemProvider>().AsSingle();
    ProjectUtils::BindTemplates<CooldownDialogTemplates>(container);
}

}  // namespace ItemsCooldownView
