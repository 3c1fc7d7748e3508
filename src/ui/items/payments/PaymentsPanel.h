/*
 * Declares the components that make up the payments panel. Services arrive through Init, and
 * widgets and modes are public fields set from outside. The list is refilled on enable, the two
 * panel views redraw in UpdateView, and the provider hands out a single number through GetValue.
 * The updater at the end is what drives the views on update posts, while the provider subscribes
 * through its own dispatcher.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/payments/IncomeBooster.h"
#include "core/payments/PaymentsList.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/GameObject.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Text.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "ui/items/payments/PaymentsView.h"
#include "util/graphics/Gradient.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/ObserverUpdaterAllBehaviour.h"
#include "util/views/ValueProviderBehaviour.h"

namespace PaymentsView {

// Fills its list with the month's incomes or expenses each time it is enabled.
class PaymentsListProviderBehaviour final : public engine::Behaviour,
                                            public ProjectUtils::Injectable<PaymentsListProviderBehaviour> {
public:
    // The source of the lines, kept as an interface so that this component does not depend on how
    // payments are gathered.
    class IPaymentsList {
    public:
        virtual ~IPaymentsList() = default;
        virtual std::vector<PaymentPtr> GetIncome() const = 0;
        virtual std::vector<PaymentPtr> GetExpenses() const = 0;
    };

    // Selects which of the two source methods GetLines calls.
    enum class Mode : std::int32_t { Income = 0, Expenses = 1 };

    using Inject = di::Deps<di::Optional<IPaymentsList>>;
    // Only stores the source. A list that is already enabled keeps its lines until the next
    // OnEnable.
    void Init(di::Optional<IPaymentsList> list) { m_List = std::move(list); }

    Mode m_Mode = Mode::Income;
    // Not owned; when null, enabling the component does nothing.
    PaymentsListBehaviour* m_Target = nullptr;

    // The lines of the mode now; none without a list.
    std::vector<PaymentPtr> GetLines() const;

protected:
    // The one place that fills the target, so changing m_Mode while enabled has no visible effect
    // until the component is enabled again.
    void OnEnable() override;

private:
    std::shared_ptr<const IPaymentsList> m_List;
};

// Colours a gradient by the sign of a value.
class PaymentsColorIndicatorBehaviour final : public engine::Behaviour {
public:
    // The two ends of a colour run; unlike GraphicUtils::Gradient below, it is plain data and
    // draws nothing.
    struct Gradient {
        engine::Rgba StartColor;
        engine::Rgba EndColor;
    };

    // The gradient to recolour, not owned; SetValue returns at once while it is null.
    GraphicUtils::Gradient* m_Gradient = nullptr;
    Gradient m_PositiveColors{{0x7E, 0xD9, 0x57, 0xFF}, {0x2E, 0x9E, 0x4F, 0xFF}};
    Gradient m_NegativeColors{{0xFF, 0x8A, 0x80, 0xFF}, {0xD3, 0x2F, 0x2F, 0xFF}};
    // The pair for a value of exactly zero.
    Gradient m_NeutralColors{{0xE0, 0xE0, 0xE0, 0xFF}, {0x9E, 0x9E, 0x9E, 0xFF}};

    // Keeps no copy of the value, so call it again after replacing the colours or the gradient.
    void SetValue(const ProjectUtils::BigNumber& value);
};

// A label with the format it prints its value through.
struct LabelNode {
    // Not owned, and may be null for a label the layout leaves out.
    engine::widgets::Text* Label = nullptr;
    LocalizationUtils::LocalizedText Format;
};

// The month's result: the colour of the surplus or loss, the total and the business income.
class PaymentsPanelBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::IUpdateComponent,
                                     public ProjectUtils::Injectable<PaymentsPanelBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<PaymentsSystem::PaymentsList>, di::Optional<LocalizationUtils::Localization>>;
    // Either service may be null: without payments the figures are zero, without localization the
    // labels are blank. The display is not touched until UpdateView runs.
    void Init(di::Optional<PaymentsSystem::PaymentsList> payments,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_Payments = std::move(payments);
        m_Localization = std::move(localization);
    }

    // Receives the same total as m_JobIncome, so colour and number match.
    PaymentsColorIndicatorBehaviour* m_ColorIndicator = nullptr;
    // Shows the overall monthly total, whatever the name suggests.
    LabelNode m_JobIncome;
    LabelNode m_BusinessIncome;

    // The animated flag is accepted for the interface but unused.
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const PaymentsSystem::PaymentsList> m_Payments;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

// The business income with its booster.
class PaymentsBusinessPanelBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::IUpdateComponent,
                                             public ProjectUtils::Injectable<PaymentsBusinessPanelBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<PaymentsSystem::PaymentsList>, di::Optional<PaymentsSystem::IncomeBooster>,
                 di::Optional<LocalizationUtils::Localization>>;
    // Stores the services without redrawing. Before it runs, UpdateView sees nulls: it clears the
    // labels it has and switches the indicator off.
    void Init(di::Optional<PaymentsSystem::PaymentsList> payments,
              di::Optional<PaymentsSystem::IncomeBooster> booster,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_PaymentsList = std::move(payments);
        m_IncomeBooster = std::move(booster);
        m_Localization = std::move(localization);
    }

    engine::widgets::Text* m_ValueLabel = nullptr;
    LocalizationUtils::LocalizedText m_ValueFormat;
    // Prints the multiplier as a whole number, with the fraction dropped.
    engine::widgets::Text* m_BoosterLabel = nullptr;
    LocalizationUtils::LocalizedText m_BoosterFormat;
    // Switched on when that whole number is above 1, and off otherwise, including when there is no
    // booster service.
    engine::GameObject* m_BoosterIndicator = nullptr;

    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const PaymentsSystem::PaymentsList> m_PaymentsList;
    std::shared_ptr<const PaymentsSystem::IncomeBooster> m_IncomeBooster;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

// The month's incomes, expenses or result, re-read on every update post.
class PaymentsProviderBehaviour final : public ProjectUtils::ValueProviderBehaviour<ProjectUtils::BigNumber>,
                                        public ProjectUtils::Injectable<PaymentsProviderBehaviour> {
public:
    // Adds Total to the two modes of the list component; Income and Expenses carry the same
    // numbers in both enums.
    enum class Mode : std::int32_t { Income = 0, Expenses = 1, Total = 2 };

    using Inject = di::Deps<di::Optional<PaymentsSystem::PaymentsList>, ProjectUtils::IUpdateDispatcher>;
    // Unsubscribes here rather than leaving it to the base destructor, because by then
    // m_Dispatcher would be destroyed and the Dispatcher override no longer in effect.
    ~PaymentsProviderBehaviour() override { Unsubscribe(); }
    // Unlike the payments, the dispatcher is not declared optional in Inject.
    void Init(di::Optional<PaymentsSystem::PaymentsList> payments,
              std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
        m_Payments = std::move(payments);
        m_Dispatcher = std::move(dispatcher);
    }

    Mode m_Mode = Mode::Total;

    // Computed from the service on each call; zero when there is none.
    ProjectUtils::BigNumber GetValue() override;

protected:
    // Lends the pointer without ownership; null until Init has run.
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<const PaymentsSystem::PaymentsList> m_Payments;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

// Refreshes the panel components of its tree on every update post.
class PaymentsPanelUpdaterBehaviour final : public ProjectUtils::ObserverUpdaterAllBehaviour,
                                            public ProjectUtils::Injectable<PaymentsPanelUpdaterBehaviour> {
public:
    using Inject = di::Deps<ProjectUtils::IUpdateDispatcher>;
};

}  // namespace PaymentsView
