#pragma once

#include <memory>
#include <string>
#include <utility>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/dialogs/standard/StandardDialogManager.h"
#include "shell/navigation/GameNavigator.h"
#include "store/items/ItemsFactory.h"
#include "store/offers/Offer.h"
#include "store/offers/OffersList.h"
#include "store/offers/view/OfferTextFormatter.h"
#include "store/offers/view/OffersListView.h"
#include "store/view/StoreItemViews.h"
#include "util/localization/Localization.h"
#include "util/text/IFormatContext.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/TimerFormatterBehaviour.h"

namespace OffersSystem {

// A screen component that shows something of one offer.
class IOfferComponent {
public:
    virtual ~IOfferComponent() = default;
    virtual void SetItem(const OfferPtr& offer) = 0;
};

struct OfferComponents {
    // Every offer component of the object and its children, inactive ones included.
    static void SetItem(engine::GameObject& object, const OfferPtr& offer);
};

// The offer's title or details from the offers' text formatter, again at every screen update.
class OfferTextBehaviour final : public engine::Behaviour,
                                 public IOfferComponent,
                                 public ProjectUtils::IUpdateComponent,
                                 public ProjectUtils::Injectable<OfferTextBehaviour> {
public:
    enum class Tag { Title = 0, Details = 1 };

    using Inject = di::Deps<di::Optional<OfferTextFormatter>>;
    void Init(di::Optional<OfferTextFormatter> formatter) { m_Formatter = std::move(formatter); }

    Tag m_Tag = Tag::Title;
    engine::widgets::Text* m_Label = nullptr;

    void SetItem(const OfferPtr& offer) override {
        m_Offer = offer;
        UpdateView(false);
    }
    void UpdateView(bool animated) override;
    // Empty without an offer, a formatter or a text.
    std::string GetText() const;

private:
    std::shared_ptr<const OfferTextFormatter> m_Formatter;
    OfferPtr m_Offer;
};

// The offer's whole length, the number and the unit word on two labels.
class OfferDurationFormatterBehaviour final
    : public engine::Behaviour,
      public IOfferComponent,
      public ProjectUtils::Injectable<OfferDurationFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<TextUtils::IFormatContext>>;
    void Init(di::Optional<TextUtils::IFormatContext> context) { m_FormatContext = std::move(context); }

    engine::widgets::Text* m_ValueLabel = nullptr;
    engine::widgets::Text* m_TimeUnitLabel = nullptr;

    void SetItem(const OfferPtr& offer) override;

private:
    std::shared_ptr<const TextUtils::IFormatContext> m_FormatContext;
};

// The time left of its offer; without one, of the offer that ends first.
class OfferTimerBehaviour final : public ProjectUtils::TimerFormatterBehaviour,
                                  public IOfferComponent,
                                  public ProjectUtils::Injectable<OfferTimerBehaviour> {
public:
    using Inject = di::Deps<di::Optional<TextUtils::IFormatContext>,
                            di::Optional<LocalizationUtils::Localization>, di::Optional<OffersList>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization, di::Optional<OffersList> offers) {
        FormatterBehaviour<>::Init(std::move(context), std::move(localization));
        m_OffersList = std::move(offers);
    }

    void SetItem(const OfferPtr& offer) override {
        m_Offer = offer;
        UpdateText();
    }

protected:
    platform::TimeSpan GetTime() const override;

private:
    std::shared_ptr<const OffersList> m_OffersList;
    OfferPtr m_Offer;
};

// Checks once a second; the first check comes a second after it is enabled.
class OfferSecondChecks : public engine::Behaviour {
protected:
    static constexpr float CheckPeriod = 1.0f;
    void OnEnable() override;
    void OnDisable() override;
    virtual void Check() {}

private:
    static engine::Routine CheckRoutine(OfferSecondChecks* self);
};

// Closes its dialog once its offer has ended.
class OfferCloseDialogBehaviour final : public OfferSecondChecks,
                                        public IOfferComponent,
                                        public ProjectUtils::Injectable<OfferCloseDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameView::IDialogPresenter>>;
    void Init(di::Optional<GameView::IDialogPresenter> presenter) {
        m_DialogPresenter = std::move(presenter);
    }

    // The panel it closes; its own object when not set.
    engine::GameObject* m_Panel = nullptr;

    void SetItem(const OfferPtr& offer) override { m_Offer = offer; }
    bool HasRunningOffer() const { return m_Offer && m_Offer->IsActive(); }

protected:
    void Check() override;

private:
    std::shared_ptr<GameView::IDialogPresenter> m_DialogPresenter;
    OfferPtr m_Offer;
};

// Leaves the offers screen for the main view once no offer runs.
class OfferCloseLocationBehaviour final : public OfferSecondChecks,
                                          public ProjectUtils::Injectable<OfferCloseLocationBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameView::GameNavigator>, di::Optional<OffersList>>;
    void Init(di::Optional<GameView::GameNavigator> navigator, di::Optional<OffersList> offers) {
        m_Navigator = std::move(navigator);
        m_OffersList = std::move(offers);
    }

protected:
    void Check() override;

private:
    std::shared_ptr<GameView::GameNavigator> m_Navigator;
    std::shared_ptr<const OffersList> m_OffersList;
};

// Shows its target while its offer runs; without an offer, while any listed offer runs.
class OfferVisibilityBehaviour final : public engine::Behaviour,
                                       public IOfferComponent,
                                       public ProjectUtils::Injectable<OfferVisibilityBehaviour> {
public:
    using Inject = di::Deps<di::Optional<OffersList>>;
    void Init(di::Optional<OffersList> offers) { m_OffersList = std::move(offers); }

    engine::GameObject* m_Target = nullptr;

    // Taken at the next update.
    void SetItem(const OfferPtr& offer) override { m_Offer = offer; }
    void UpdateVisibility();

protected:
    void OnEnable() override;
    void Start() override { UpdateVisibility(); }
    void OnDisable() override { StopAllRoutines(); }

private:
    static engine::Routine UpdateRoutine(OfferVisibilityBehaviour* self);

    std::shared_ptr<const OffersList> m_OffersList;
    OfferPtr m_Offer;
};

// The give-up control: ends the offer, after asking when the offer wants it.
class OfferDeactivateBehaviour final : public engine::Behaviour,
                                       public IOfferComponent,
                                       public ProjectUtils::Injectable<OfferDeactivateBehaviour> {
public:
    static constexpr const char* MessageKey = "GUI/OfferMissMsg";
    static constexpr const char* ConfirmKey = "GUI/Miss";
    static constexpr const char* DeclineKey = "GUI/Buy";

    using Inject = di::Deps<di::Optional<GameView::StandardDialogManager>>;
    void Init(di::Optional<GameView::StandardDialogManager> dialogs) { m_DialogManager = std::move(dialogs); }

    void SetItem(const OfferPtr& offer) override { m_Offer = offer; }
    void Deactivate();

private:
    std::shared_ptr<GameView::StandardDialogManager> m_DialogManager;
    OfferPtr m_Offer;
};

// Hands the store item of the offer's content to the store components of its object.
class OfferContentProviderBehaviour final : public engine::Behaviour,
                                            public IOfferComponent,
                                            public ProjectUtils::Injectable<OfferContentProviderBehaviour> {
public:
    using Inject = di::Deps<di::Optional<StoreItemsIntegration::ItemsFactory>>;
    void Init(di::Optional<StoreItemsIntegration::ItemsFactory> factory) {
        m_ItemsFactory = std::move(factory);
    }

    void SetItem(const OfferPtr& offer) override;

private:
    std::shared_ptr<const StoreItemsIntegration::ItemsFactory> m_ItemsFactory;
};

// The same for one half of a double offer; other contents leave the object as it is.
class OfferDoubleContentProviderBehaviour final
    : public engine::Behaviour,
      public IOfferComponent,
      public ProjectUtils::Injectable<OfferDoubleContentProviderBehaviour> {
public:
    enum class ContentIndex { First = 0, Second = 1 };

    using Inject = di::Deps<di::Optional<StoreItemsIntegration::ItemsFactory>>;
    void Init(di::Optional<StoreItemsIntegration::ItemsFactory> factory) {
        m_ItemsFactory = std::move(factory);
    }

    ContentIndex m_TargetContent = ContentIndex::First;

    void SetItem(const OfferPtr& offer) override;

private:
    std::shared_ptr<const StoreItemsIntegration::ItemsFactory> m_ItemsFactory;
};

// The offer's icon; hidden when it has none.
class OfferItemIconBehaviour final : public engine::Behaviour,
                                     public IOfferComponent,
                                     public ProjectUtils::Injectable<OfferItemIconBehaviour> {
public:
    using Inject = di::Deps<di::Optional<OfferItemIconSpriteAtlas>>;
    void Init(di::Optional<OfferItemIconSpriteAtlas> atlas);

    engine::widgets::Image* m_Image = nullptr;

    void SetItem(const OfferPtr& offer) override;

private:
    std::shared_ptr<const OfferItemIconSpriteAtlas> m_Atlas;
};

// A temporary discount's cell title: "Offer {0}" with the number its item's name ends in.
class TemporaryOfferTitleBehaviour final : public engine::Behaviour,
                                           public StoreView::IStoreItemComponent,
                                           public ProjectUtils::Injectable<TemporaryOfferTitleBehaviour> {
public:
    static constexpr const char* TitleKey = "GUI/Offer";

    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    engine::widgets::Text* m_Text = nullptr;

    void SetItem(const StoreView::StoreItemPtr& item) override;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace OffersSystem
