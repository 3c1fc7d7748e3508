/*
 * Declares the behaviours that make up the bank's list, its cells, the deposit dialog and the
 * tutorial's additions to them. They reach their widgets and each other through raw pointers that
 * own nothing, start as null and are checked before use, so a layout may leave parts out. Services
 * arrive through Init and are held as shared or optional pointers. Handlers are registered in
 * Init, Awake and Start, so the pointers they go through have to be assigned by then. Items flow
 * from the panel to the cells, and the chosen amounts from the sliders to the dialog.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/speedup/ads/RewardedVideoLocation.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/bank/BankProcessor.h"
#include "economy/bank/view/BankViewModel.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "rewards/animation/AnimationLauncher.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/time/IServerTime.h"
#include "util/ui/IItemsFactory.h"
#include "util/ui/LazyListBehaviour.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/TimerBehaviour.h"

namespace BankView {

// What the bank stage of the tutorial teaches: implemented by the tutorial, idle without it.
class IBankTutorialController {
public:
    virtual ~IBankTutorialController() = default;
    // Asked once, when the deposit dialog starts; while false, the dialog keeps its normal ranges.
    virtual bool IsActive() const = 0;
    // Its currency picks the slider and its amount becomes the whole range of that slider. The
    // profit below has to be in the same currency, because the message prints both in one way.
    virtual Currency DepositValue() const = 0;
    virtual Currency GetProfitValue() const = 0;
};

// A rewarded video's place on a screen: the button's launch at the location tells every handler
// its result. Without advertising the button offers nothing.
class DepositVideoBehaviour final : public engine::Behaviour {
public:
    using Handler = std::function<void(bool success)>;

    // Has to be set before Launch, which passes it on.
    Ads::RewardedVideoLocation Location = Ads::RewardedVideoLocation::None;

    // The button's press launches the video at the location.
    void Launch(engine::widgets::Button& button);

    // Handlers add up and are called in the order they were added; there is no way to remove one.
    // Whatever a handler captures therefore has to live as long as this behaviour can still
    // complete a video.
    void AddCompletionHandler(Handler handler) { m_Handlers.push_back(std::move(handler)); }
    // True when the reward of the location is to be granted.
    void Complete(bool success);

private:
    std::vector<Handler> m_Handlers;
};

// One list row's keys: the cells' items, two at most.
using ItemsGroup = std::vector<ItemPtr>;
using BankList = ProjectUtils::LazyListBehaviour<ItemsGroup>;

// The layer's list: the rows in table order, two cells a row.
class BankPanelBehaviour final : public engine::Behaviour,
                                 public ProjectUtils::Injectable<BankPanelBehaviour> {
public:
    // Builds one list row from the template and fills its cells with the items of the group. The
    // group is a copy of the item pointers, so a row shares its items with the panel.
    class ItemsFactory final : public ProjectUtils::IItemsFactory<ItemsGroup> {
    public:
        ItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory, std::string rowTemplate,
                     float height)
            : m_Factory(std::move(factory)), m_RowTemplate(std::move(rowTemplate)), m_Height(height) {}
        // Every row has the same height, so a last row with one cell takes as much room as a full
        // one.
        float GetHeight(const ItemsGroup&) override { return m_Height; }
        engine::GameObject* Create(const ItemsGroup& key, float width) override;
        // The factory does nothing with the row it is given and answers false for each one.
        bool Release(engine::GameObject*, const ItemsGroup&) override { return false; }

    private:
        std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
        std::string m_RowTemplate;
        float m_Height;
    };

    using Inject = di::Deps<ProjectUtils::IGameObjectFactory, ItemsList>;
    // The list pointer and the row settings below have to be assigned before this call; without a
    // list or a template name only the items are stored.
    void Init(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory, std::shared_ptr<ItemsList> items);

    BankList* m_List = nullptr;
    std::string RowTemplate;
    float RowHeight = 0.0f;

    // The items in flat order, one for each cell: item i is in list row i / 2, cell i % 2.
    const std::vector<ItemPtr>& Items() const { return m_Items; }
    // The list focuses the row of that deposit; an unknown one counts as the first.
    void SelectDeposit(std::string_view name);
    // Static and free of widgets, so the pairing can be used without a panel.
    static std::vector<ItemsGroup> Group(const std::vector<ItemPtr>& items);

private:
    std::vector<ItemPtr> m_Items;
};

// A cell's look in each state.
struct BankItemBackground {
    // One picture with two looks. The active sprite is for a running deposit, the normal one for
    // an idle as well as a finished one. A panel without a target is skipped.
    struct ImagePanel {
        std::string m_NormalSprite;
        std::string m_ActiveSprite;
        engine::widgets::Image* m_Target = nullptr;
    };
    ImagePanel m_TopPanel;
    ImagePanel m_MainPanel;
    ImagePanel m_InfoPanel;
    // The glow and the marker are shown together, and only for a finished deposit.
    engine::GameObject* m_Glow = nullptr;
    engine::GameObject* m_Marker = nullptr;

    void SetActive(bool active);
    void SetFinished(bool finished);
    void SetState(ItemState state);
};

// The title's text comes with the item and its colour with the state: the active colour is used
// only while the deposit runs.
struct BankItemTitle {
    engine::Rgba NormalColour{};
    engine::Rgba ActiveColour{};
    engine::widgets::Text* m_Label = nullptr;

    void SetText(std::string text);
    void SetActive(bool active);
    void SetState(ItemState state) { SetActive(state == ItemState::Opened); }
};

// One cell: drawn anew only when its state changes; its open button counts down.
class BankItemBehaviour final : public engine::Behaviour, public ProjectUtils::IUpdateComponent {
public:
    BankItemBackground m_Background;
    BankItemTitle m_Title;
    // Serves two purposes: it opens the dialog when idle, and while the deposit runs it is a
    // locked button whose text is the remaining time.
    ProjectUtils::ButtonWithStatesBehaviour* m_OpenButton = nullptr;
    engine::GameObject* m_CloseButton = nullptr;
    // Written only if the close button is there too.
    engine::widgets::Text* CloseButtonLabel = nullptr;
    engine::widgets::Text* m_InfoLabel = nullptr;
    engine::widgets::Image* m_Icon = nullptr;
    // Gets the item's name, by which the tutorial can find this cell.
    Tutorial::TutorialMarkerBehaviour* TutorialMarker = nullptr;

    // May be called before Start and again later; each call with an item refreshes title, icon and
    // marker, and every call redraws the state.
    void SetItem(ItemPtr item);
    const ItemPtr& GetItem() const { return m_Item; }
    // Cheap to call often, since it returns at once while the item's state is the one last drawn.
    // The argument has no effect.
    void UpdateView(bool animated) override;

protected:
    void Start() override;

private:
    void TickTimer(platform::TimeSpan remain);

    // Null until Start adds it to this cell's own object.
    ProjectUtils::TimerBehaviour* m_Timer = nullptr;
    // The state last drawn. Empty means that nothing has been drawn for the current item, which
    // makes the next UpdateView draw in any case.
    std::optional<ItemState> m_ItemState;
    ItemPtr m_Item;
};

// A cell's buttons: the deposit dialog of an idle row, the payout of a finished one.
class BankActivationBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<BankActivationBehaviour> {
public:
    // The name under which the dialog manager is asked for the deposit dialog.
    static constexpr std::string_view DialogName = "BankDeposit";

    using Inject = di::Deps<GameView::DialogManager, DialogInfoFactory,
                            di::Optional<RewardSystem::AnimationLauncher>, BankSystem::BankProcessor>;
    void Init(std::shared_ptr<GameView::DialogManager> dialogs, std::shared_ptr<DialogInfoFactory> infos,
              di::Optional<RewardSystem::AnimationLauncher> animations,
              std::shared_ptr<BankSystem::BankProcessor> processor);

    // Where the flights of a payout start. Null leaves out the animation but not the payout.
    engine::RectTransform* m_AnimationSource = nullptr;
    DepositVideoBehaviour* m_VideoLaunchBehaviour = nullptr;

    // Has to be given the same item as the cell's BankItemBehaviour. The result of a video is
    // applied to the item held when it arrives.
    void SetItem(ItemPtr item) { m_Item = std::move(item); }
    void Open();
    void OnCompletion(bool success);

private:
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<DialogInfoFactory> m_InfoFactory;
    di::Optional<RewardSystem::AnimationLauncher> m_AnimationLauncher;
    std::shared_ptr<BankSystem::BankProcessor> m_Processor;
    ItemPtr m_Item;
};

// One currency's slider of the deposit dialog.
class BankSliderBehaviour final : public engine::Behaviour,
                                  public ProjectUtils::Injectable<BankSliderBehaviour> {
public:
    using Inject =
        di::Deps<LocalizationUtils::Localization, di::Optional<GameView::PopUpHintManager>, HintsFormatter>;
    void Init(std::shared_ptr<LocalizationUtils::Localization> localization,
              di::Optional<GameView::PopUpHintManager> hints, std::shared_ptr<HintsFormatter> hintFormatter);

    // Selects the range, the kind of zero and the place in the deposit's amounts. It has to match
    // the dialog's pointer to this slider: the default is coins, so the stars and tickets sliders
    // need their own value, or they would write into the coins' place.
    CurrencyType CurrencyKind = CurrencyType::Coins;
    engine::widgets::Slider* m_Slider = nullptr;
    engine::widgets::Text* m_ValueLabel = nullptr;
    // The placeholder takes the amount, and text around it is kept: a format of "/ {0}" for the
    // maximum prints 700 as "/ 700".
    std::string m_ValueFormat = "{0}";
    engine::widgets::Text* m_MaxValueLabel = nullptr;
    std::string m_MaxValueFormat = "{0}";

    // Starts over with a new range: the choice goes back to zero and the former callback is
    // replaced. The callback may be empty and is not called by Set itself. A null range leaves the
    // slider without a choice.
    void Set(std::shared_ptr<IValueRange> range, std::function<void()> onValueChanged);
    // What the value label shows; zero without a range or a slider.
    Currency GetCurrentValue() const;
    // The dialog reads the maximum through this once more when the video ends. Null until Set has
    // given a range.
    const std::shared_ptr<IValueRange>& GetRange() const { return m_Range; }
    // Acts like a move by the player, with the callback included, but only once Awake has
    // connected the slider.
    void SetSliderValue(float value);

protected:
    void Awake() override;

private:
    void OnValueChanged(float value);
    void Show(float sliderValue);
    std::string Print(std::string_view format, Currency value) const;

    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    di::Optional<GameView::PopUpHintManager> m_HintManager;
    std::shared_ptr<HintsFormatter> m_HintFormatter;
    std::shared_ptr<IValueRange> m_Range;
    std::function<void()> m_OnValueChanged;
    // The amount last shown, already limited to the maximum of that moment. It changes with the
    // slider and not with the balance.
    Currency m_Chosen;
};

// The dialog "BankDeposit": three sliders, then a video opens the chosen amounts.
class BankDialogBehaviour final : public engine::Behaviour,
                                  public ProjectUtils::Injectable<BankDialogBehaviour> {
public:
    using Inject = di::Deps<BankSystem::BankProcessor, ProjectUtils::IServerTime>;
    void Init(std::shared_ptr<BankSystem::BankProcessor> processor,
              std::shared_ptr<ProjectUtils::IServerTime> time);

    GameView::DialogPresenterBehaviour* m_DialogPresenter = nullptr;
    engine::widgets::Text* m_TitleLabel = nullptr;
    engine::widgets::Image* m_Icon = nullptr;
    engine::widgets::Text* m_DetailsLabel = nullptr;
    BankSliderBehaviour* m_CoinsSlider = nullptr;
    BankSliderBehaviour* m_StarsSlider = nullptr;
    BankSliderBehaviour* m_TicketsSlider = nullptr;
    DepositVideoBehaviour* m_VideoPanelBehaviour = nullptr;
    // Shown exactly when the video panel is not, so one of the two is always on.
    engine::GameObject* m_IdleStatePanel = nullptr;

    // Has to be called after the dialog is opened and before the tutorial sets its fixed amount,
    // because it gives all the sliders new ranges.
    void SetInfo(std::shared_ptr<DialogInfo> info);
    // Public because the tutorial sets a slider without a callback and then has to refresh the
    // panels itself.
    void UpdateState();
    CurrencySet GetValues() const;
    // Applies the choice: the amounts are limited once more, the deposit is opened under the
    // conditions of the info, and the dialog closes.
    void OnVideoFinished(bool success);

protected:
    void Awake() override;

private:
    std::shared_ptr<BankSystem::BankProcessor> m_BankProcessor;
    std::shared_ptr<ProjectUtils::IServerTime> m_Time;
    std::shared_ptr<DialogInfo> m_Info;
};

// On the deposit dialog while the tutorial teaches a deposit: its one amount, chosen in full.
class BankTutorialDialogBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<BankTutorialDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IBankTutorialController>>;
    // The controller may be absent, and then Start changes nothing on the dialog.
    void Init(di::Optional<IBankTutorialController> controller) { m_Controller = std::move(controller); }

    // These should be the dialog's own sliders, since the dialog reads the deposit from those.
    // Only the one of the taught currency is changed.
    BankSliderBehaviour* m_CoinsSlider = nullptr;
    BankSliderBehaviour* m_StarsSlider = nullptr;
    BankSliderBehaviour* m_TicketsSlider = nullptr;
    BankDialogBehaviour* m_DialogBehaviour = nullptr;

protected:
    void Start() override;

private:
    di::Optional<IBankTutorialController> m_Controller;
};

// A tutorial message with the taught amount and its profit.
class BankTutorialMessageDialogBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<BankTutorialMessageDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IBankTutorialController>, LocalizationUtils::Localization>;
    void Init(di::Optional<IBankTutorialController> controller,
              std::shared_ptr<LocalizationUtils::Localization> localization) {
        m_Controller = std::move(controller);
        m_Localization = std::move(localization);
    }

    engine::widgets::Text* m_MessageLabel = nullptr;
    // Takes two arguments, the deposit and then the profit; "{0} → {1}" with 10 and 1 reads "10 →
    // 1".
    std::string m_MessageFormat;

protected:
    void Start() override;

private:
    di::Optional<IBankTutorialController> m_Controller;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
};

}  // namespace BankView
