/*
 * Two cell components for a job's stars. The badge is an observer tied to the update dispatcher,
 * while the button component has no subscription of its own and changes only when UpdateView or
 * SetItem is called on it. Widgets are public pointers set from outside, services come through
 * Init, and the button's press is expected to reach Activate.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/speedup/PopUpHintLocation.h"
#include "currencies/stars/IItemsStarUserAction.h"
#include "currencies/stars/IStarsItemsInfo.h"
#include "currencies/stars/IStarsStateInfo.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/detail/Source.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/widgets/Text.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "shell/hints/PopUpHintManager.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/ObserverBehaviour.h"

namespace ItemsView {

// The badge with the stars a job still holds; hidden when there are none to collect.
class MetaStarBehaviour final : public ProjectUtils::ObserverBehaviour,
                                public IItemComponent,
                                public ProjectUtils::Injectable<MetaStarBehaviour> {
public:
    // The badge's one question to the star services, kept narrow so that the installer decides
    // what counts as still to collect.
    class IReward {
    public:
        virtual ~IReward() = default;
        // A result of 0 hides the badge.
        virtual std::uint32_t GetValue(std::string_view itemName) const = 0;
    };

    using Inject = di::Deps<ProjectUtils::IUpdateDispatcher, di::Optional<IReward>>;
    // Parameters stand in the order of the Inject list above; change both together.
    void Init(std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher, di::Optional<IReward> reward);
    // Unsubscribes while this part of the object still exists: after this destructor m_Dispatcher
    // is gone and a virtual call to Dispatcher() no longer reaches the override below.
    ~MetaStarBehaviour() override { Unsubscribe(); }

    // Shown only for a value other than 0; null leaves visibility alone.
    engine::GameObject* m_Target = nullptr;
    engine::widgets::Text* m_Label = nullptr;

    void SetItem(ItemPtr item) override;
    void UpdateView(bool animated) override;
    // 0 without a bound reward or an item, otherwise whatever the reward reports at this moment.
    std::uint32_t Value() const;

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
    std::shared_ptr<const IReward> m_Reward;
    std::string m_ItemName;
};

// The button that collects a job's stars, with its label, and a hint while they cannot be
// collected yet.
class MetaStarStateBehaviour final : public engine::Behaviour,
                                     public IItemComponent,
                                     public ProjectUtils::IUpdateComponent,
                                     public ProjectUtils::Injectable<MetaStarStateBehaviour> {
public:
    struct Label {
        engine::widgets::Text* Target = nullptr;
        LocalizationUtils::LocalizedText Format;
    };
    struct Hint {
        GameView::PopUpHintLocation Location = GameView::PopUpHintLocation::Up;
        // When null, the hint is shown without a source and Location is ignored.
        engine::RectTransform* Source = nullptr;
        // Only its pattern is read, and it is passed on as an untranslated key.
        LocalizationUtils::LocalizedText Text;
    };

    using Inject =
        di::Deps<di::Optional<Meta::IStarsStateInfo>, di::Optional<Meta::IStarsItemsInfo>,
                 di::Optional<Meta::IItemsStarUserAction>, di::Optional<GameView::PopUpHintManager>,
                 di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<Meta::IStarsStateInfo> info, di::Optional<Meta::IStarsItemsInfo> starsInfo,
              di::Optional<Meta::IItemsStarUserAction> userAction,
              di::Optional<GameView::PopUpHintManager> hintsManager,
              di::Optional<LocalizationUtils::Localization> localization);

    ProjectUtils::ButtonWithStatesBehaviour* m_Button = nullptr;
    Label m_Label;
    Hint m_Hint;

    void SetItem(ItemPtr item) override;
    void UpdateView(bool animated) override;
    // Reads the state again instead of relying on the button's look, which dates from the last
    // update. Collects when Available, shows the hint when Idle and does nothing when Activated.
    void Activate();
    // Idle when the state service or the item is null.
    Meta::ItemStarState State() const;

private:
    void ShowHint();

    std::shared_ptr<const Meta::IStarsStateInfo> m_Info;
    std::shared_ptr<const Meta::IStarsItemsInfo> m_StarsInfo;
    std::shared_ptr<Meta::IItemsStarUserAction> m_UserAction;
    std::shared_ptr<GameView::PopUpHintManager> m_HintsManager;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    // Null while no item is set, which reads as Idle with a star count of 0.
    ItemPtr m_Item;
};

}  // namespace ItemsView
