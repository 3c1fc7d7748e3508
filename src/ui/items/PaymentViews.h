#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/money/Balance.h"
#include "core/requirements/Library.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Event.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Text.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "ui/items/DispatcherObserver.h"
#include "ui/items/ItemsView.h"
#include "util/graphics/Gradient.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"
#include "util/views/ValueProviderBehaviour.h"

namespace ItemsView {

// Prints one payment in a cell.
class PaymentBehaviour : public engine::Behaviour {
public:
    virtual void SetPayment(const Payment& payment) = 0;
};

// Reads the cell item's payment and hands it to the payment views; an animated refresh that
// finds the payment shown already pushes nothing.
class PaymentProviderBehaviour final : public DispatcherObserver<PaymentProviderBehaviour>,
                                       public IItemComponent {
public:
    std::vector<PaymentBehaviour*> m_Targets;

    void SetItem(ItemPtr item) override;
    void UpdateView(bool animated) override;
    const std::optional<Payment>& VisibleValue() const { return m_VisibleValue; }

private:
    std::optional<Payment> m_VisibleValue;
    std::shared_ptr<const InventoryItem> m_Item;
};

// The income or expenses title of a monthly part.
class TitlePaymentBehaviour final : public PaymentBehaviour,
                                    public ProjectUtils::Injectable<TitlePaymentBehaviour> {
public:
    using Inject = di::Deps<LocalizationUtils::Localization>;
    void Init(std::shared_ptr<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    LocalizationUtils::LocalizedText m_IncomeTitle;
    LocalizationUtils::LocalizedText m_ExpensesTitle;
    engine::Event<std::string> m_OnValueChanged;

    void SetPayment(const Payment& payment) override;

private:
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
};

// The monthly amount: an expense prints negative; a fixed term uses the duration format.
class MonthlyPaymentFormatterBehaviour final
    : public PaymentBehaviour,
      public ProjectUtils::Injectable<MonthlyPaymentFormatterBehaviour> {
public:
    using Inject = di::Deps<LocalizationUtils::Localization>;
    void Init(std::shared_ptr<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    LocalizationUtils::LocalizedText m_PaymentFormat;
    LocalizationUtils::LocalizedText m_DurationFormat;
    engine::Event<std::string> m_OnValueChanged;

    void SetPayment(const Payment& payment) override;

private:
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
};

// The gradient of the monthly part's type; the gradient's image shows only for a monthly part.
class MonthlyPaymentColorChangeBehaviour final : public PaymentBehaviour {
public:
    struct Colors {
        engine::Rgba StartColor;
        engine::Rgba EndColor;
    };

    Colors m_IncomeTypeColors;
    Colors m_ExpensesTypeColors;
    GraphicUtils::Gradient* m_Target = nullptr;

    void SetPayment(const Payment& payment) override;
};

// The label look of the monthly part's type. The engine's texts have no font materials: a
// material is the label's colour.
class MonthlyPaymentFontChangeBehaviour final : public PaymentBehaviour {
public:
    std::optional<engine::Rgba> m_IncomeTypeMaterial;
    std::optional<engine::Rgba> m_ExpensesTypeMaterial;
    engine::widgets::Text* m_Target = nullptr;

    void SetPayment(const Payment& payment) override;
};

// The one-time amount, or a placeholder when there is nothing to pay; a value set while hidden
// shows when the component is next enabled.
class OneTimePaymentFormatterBehaviour final
    : public PaymentBehaviour,
      public ProjectUtils::Injectable<OneTimePaymentFormatterBehaviour> {
public:
    using Inject = di::Deps<LocalizationUtils::Localization>;
    void Init(std::shared_ptr<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    LocalizationUtils::LocalizedText m_FreePlaceHolder;
    LocalizationUtils::LocalizedText m_Format;
    engine::Event<std::string> m_OnValueChanged;

    void SetPayment(const Payment& payment) override;
    std::string GetText() const;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void UpdateText();

    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    ProjectUtils::BigNumber m_Value;
};

// Raises true when the coins do not cover the one-time part.
class OneTimePaymentButtonAvailabilityBehaviour final
    : public PaymentBehaviour,
      public ProjectUtils::Injectable<OneTimePaymentButtonAvailabilityBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::Balance>>;
    void Init(di::Optional<GameCore::Balance> balance) { m_Balance = std::move(balance); }

    engine::Event<bool> m_OnValueChanged;

    void SetPayment(const Payment& payment) override;
    bool IsAvailable(const Payment& payment) const;

private:
    std::shared_ptr<const GameCore::Balance> m_Balance;
};

// True while the item's money requirement is not met; re-read on every update post.
class PaymentButtonAvailabilityBehaviour final
    : public ProjectUtils::ValueProviderBehaviour<bool>,
      public IItemComponent,
      public ProjectUtils::Injectable<PaymentButtonAvailabilityBehaviour> {
public:
    using Inject = di::Deps<ProjectUtils::IUpdateDispatcher, ItemsRequirements::Library>;
    ~PaymentButtonAvailabilityBehaviour() override { Unsubscribe(); }
    void Init(std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher,
              std::shared_ptr<ItemsRequirements::Library> library) {
        m_Dispatcher = std::move(dispatcher);
        m_RequirementsLibrary = std::move(library);
    }

    void SetItem(ItemPtr item) override;
    bool GetValue() override;

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
    std::shared_ptr<const ItemsRequirements::Library> m_RequirementsLibrary;
    ItemsRequirements::RequirementPtr m_Requirement;
};

}  // namespace ItemsView
