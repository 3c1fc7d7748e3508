/*
 * Carries the payment of a cell's item to the views that turn it into text, colours or flags. The
 * provider reads the payment from the item and pushes one value to its targets, and a target
 * answers by raising its event or changing a widget. Texts need the localization handed over in
 * Init. The last class takes the item itself and asks a requirement instead of looking at a
 * payment.
 */
#include "ui/items/PaymentViews.h"

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "util/localization/LocalizedTextExtension.h"
#include "util/text/FormatArg.h"

namespace ItemsView {

// A null item, or one that is not an InventoryItem, leaves m_Item null and is shown as
// Payment::Free. Passing false forces a push, so targets are told about a new item even when its
// payment equals the old one.
void PaymentProviderBehaviour::SetItem(ItemPtr item) {
    m_Item = std::dynamic_pointer_cast<const InventoryItem>(item);
    UpdateView(false);
}

void PaymentProviderBehaviour::UpdateView(bool animated) {
    Payment current = m_Item ? m_Item->GetPayment() : Payment::Free;
    // Type and term count in the comparison: 50 a month for 3 months turning into 50 for 4 months
    // is pushed again.
    if (animated && m_VisibleValue && *m_VisibleValue == current) {
        return;
    }
    m_VisibleValue = current;
    for (PaymentBehaviour* target : m_Targets) {
        if (target != nullptr) {
            target->SetPayment(current);
        }
    }
}

void TitlePaymentBehaviour::SetPayment(const Payment& payment) {
    // The empty text replaces the title a previous payment left with the listeners.
    if (!(payment.MonthlyPart.Value > 0) || m_Localization == nullptr) {
        m_OnValueChanged.Invoke(std::string());
        return;
    }
    const LocalizationUtils::LocalizedText& title =
        payment.MonthlyPart.Type == PaymentType::Expenses ? m_ExpensesTitle : m_IncomeTitle;
    m_OnValueChanged.Invoke(LocalizationUtils::LocalizedTextExtension::Translate(*m_Localization, title));
}

void MonthlyPaymentFormatterBehaviour::SetPayment(const Payment& payment) {
    const MonthlyPayment& monthly = payment.MonthlyPart;
    if (!(monthly.Value > 0) || m_Localization == nullptr) {
        m_OnValueChanged.Invoke(std::string());
        return;
    }
    // The stored value carries no sign for its direction, so an expense of 50 for 3 months is
    // formatted from -50 and Months(3).
    ProjectUtils::BigNumber amount = monthly.Type == PaymentType::Expenses ? -monthly.Value : monthly.Value;
    std::string text;
    if (monthly.Duration != 0) {
        const TextUtils::FormatArg args[] = {amount, ProjectUtils::Duration::Months(monthly.Duration)};
        text = LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, m_DurationFormat, args);
    } else {
        const TextUtils::FormatArg args[] = {amount};
        text = LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, m_PaymentFormat, args);
    }
    m_OnValueChanged.Invoke(text);
}

void MonthlyPaymentColorChangeBehaviour::SetPayment(const Payment& payment) {
    if (m_Target == nullptr) {
        return;
    }
    bool hasMonthly = payment.MonthlyPart.Value > 0;
    if (auto* image = m_Target->GetGameObject().GetComponent<engine::widgets::Image>()) {
        image->SetEnabled(hasMonthly);
    }
    // Without a monthly part the image is off, so the old colours can stay on the gradient.
    if (hasMonthly) {
        const Colors& colors =
            payment.MonthlyPart.Type == PaymentType::Income ? m_IncomeTypeColors : m_ExpensesTypeColors;
        m_Target->SetColors(colors.StartColor, colors.EndColor);
    }
}

void MonthlyPaymentFontChangeBehaviour::SetPayment(const Payment& payment) {
    const std::optional<engine::Rgba>& material =
        payment.MonthlyPart.Type == PaymentType::Income ? m_IncomeTypeMaterial : m_ExpensesTypeMaterial;
    if (m_Target != nullptr && material) {
        m_Target->SetColour(*material);
    }
}

void OneTimePaymentFormatterBehaviour::SetPayment(const Payment& payment) {
    // Stored before the check, because OnEnable prints from m_Value when the component was
    // inactive here.
    m_Value = payment.OneTimePart.Value;
    if (IsActiveAndEnabled() && m_Localization != nullptr) {
        UpdateText();
    }
}

std::string OneTimePaymentFormatterBehaviour::GetText() const {
    if (m_Localization == nullptr) {
        return {};
    }
    if (m_Value > 0) {
        const TextUtils::FormatArg args[] = {m_Value};
        return LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, m_Format, args);
    }
    return LocalizationUtils::LocalizedTextExtension::Translate(*m_Localization, m_FreePlaceHolder);
}

void OneTimePaymentFormatterBehaviour::Start() {
    if (IsActiveAndEnabled()) {
        UpdateText();
    }
}

void OneTimePaymentFormatterBehaviour::OnEnable() {
    if (m_Localization != nullptr) {
        UpdateText();
    }
}

void OneTimePaymentFormatterBehaviour::UpdateText() {
    m_OnValueChanged.Invoke(GetText());
}

void OneTimePaymentButtonAvailabilityBehaviour::SetPayment(const Payment& payment) {
    m_OnValueChanged.Invoke(IsAvailable(payment));
}

// The result is true for a shortfall, so read it as "cannot pay". With no balance bound it is
// false.
bool OneTimePaymentButtonAvailabilityBehaviour::IsAvailable(const Payment& payment) const {
    return m_Balance != nullptr && !m_Balance->IsEnough(payment.OneTimePart.Value);
}

// The requirement is looked up once by item name and kept, while GetValue asks it afresh. A null
// item or library clears it, which gives false.
void PaymentButtonAvailabilityBehaviour::SetItem(ItemPtr item) {
    m_Requirement =
        item && m_RequirementsLibrary ? m_RequirementsLibrary->GetBalanceRequirement(item->Name()) : nullptr;
    m_OnValueChanged.Invoke(GetValue());
}

bool PaymentButtonAvailabilityBehaviour::GetValue() {
    return m_Requirement != nullptr && !m_Requirement->IsFullFilled();
}

}  // namespace ItemsView
