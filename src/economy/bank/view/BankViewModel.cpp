/*
 * Turns the bank's rows and open deposits into texts, cell states and slider amounts. ItemsList
 * makes one adapter for each of the bank's conditions and rebinds it on loads, restarts and
 * deposit notices; the cells it hands out share those adapters, so a cell works out its state at
 * the moment it is asked. The deposit dialog takes a separate path: the factory looks up a row by
 * name, and the info it returns makes a range that maps slider positions to currency.
 */
#include "economy/bank/view/BankViewModel.h"

#include <cmath>
#include <utility>

#include "economy/bank/Conditions.h"
#include "rewards/texts/CoinSign.h"
#include "util/text/PluralNoun.h"
#include "values/Assert.h"

namespace BankView {

using LocalizationUtils::LocalizedFormat;

// Null unbinds the row, which makes it idle again. A deposit has to carry this row's name, or the
// cell would mix one row's title with another row's amounts.
void DepositAdapter::Set(BankSystem::DepositPtr deposit) {
    DebugUtils::Assert::IsTrue(!deposit || deposit->Conditions() == Conditions());
    m_Deposit = std::move(deposit);
}

// Rounds because a decimal rate is seldom exact in binary: 0.29 * 100.0 comes out just below 29,
// and a plain cast would show 28. The result is unsigned, so the rate must not be negative.
std::uint32_t DepositAdapter::GetRatePercents() const {
    return static_cast<std::uint32_t>(std::lround(m_Conditions->Rate() * 100.0));
}

platform::TimeSpan DepositAdapter::GetRemainTime() const {
    return m_Deposit ? m_Deposit->GetRemainTime() : platform::TimeSpan::zero();
}

CurrencySet DepositAdapter::GetDeposit() const {
    return m_Deposit ? m_Deposit->GetValues() : CurrencySet::Zero;
}

CurrencySet DepositAdapter::GetProfit() const {
    return m_Deposit ? m_Deposit->GetProfit() : CurrencySet::Zero;
}

// Entries starting with GUI/ are keys, the others are patterns in themselves. In the time pattern
// the backslashes keep the colons literal, so 1 day, 2 hours, 3 minutes and 4 seconds read
// 1:02:03:04.
TextFormatter::TextFormatter(const std::shared_ptr<const LocalizationUtils::Localization>& localization)
    : m_TitleFormat(localization, "GUI/DepositFor"),
      m_DetailsFormat(localization, "GUI/SelectDepositAndTakeProfit"),
      m_CoinsProfitFormat(localization, "+{0} " + RewardSystem::CoinSign),
      m_StarsProfitFormat(localization, "+{0} ★"),
      m_TicketsProfitFormat(localization, "+{0} ⊡"),
      m_RateFormat(localization, "+{0}%"),
      m_RemainTimeFormat(localization, "{0:d\\:hh\\:mm\\:ss}"),
      m_IdleStateButtonLabel(localization, "GUI/Deposit"),
      m_FinishedStateButtonLabel(localization, "GUI/Collect") {}

std::string TextFormatter::GetTitle(const DepositAdapter& deposit) const {
    return m_TitleFormat.ToString({deposit.GetDuration()});
}

std::string TextFormatter::GetDetails(const DepositAdapter& deposit) const {
    return m_DetailsFormat.ToString({deposit.GetDuration(), deposit.GetRatePercents()});
}

std::string TextFormatter::GetRate(const DepositAdapter& deposit) const {
    return m_RateFormat.ToString({deposit.GetRatePercents()});
}

// Coins go in as a big number, stars and tickets as a plural noun built from a whole count. A type
// outside these three gives an empty text.
std::string TextFormatter::Format(Currency value) const {
    switch (value.Type()) {
        case CurrencyType::Coins:
            return m_CoinsProfitFormat.ToString({value.ToBigNumber()});
        case CurrencyType::Stars:
            return m_StarsProfitFormat.ToString({TextUtils::PluralNoun(value.ToUnsigned())});
        case CurrencyType::Tickets:
            return m_TicketsProfitFormat.ToString({TextUtils::PluralNoun(value.ToUnsigned())});
    }
    return {};
}

std::string TextFormatter::GetProfitInfo(const CurrencySet& values) const {
    std::string text;
    for (const CurrencyType type : BankSystem::AllCurrencies) {
        if (values.Has(type)) {
            // The break comes before each line but the first, so two currencies give two lines and
            // no trailing blank one.
            text += (text.empty() ? "" : "\n") + Format(values.Get(type));
        }
    }
    return text;
}

std::string TextFormatter::GetRemainTime(platform::TimeSpan remain) const {
    return m_RemainTimeFormat.ToString({remain});
}

std::string IconSpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = m_Paths.find(name);
    return found == m_Paths.end() ? std::string() : found->second;
}

HintsFormatter::HintsFormatter(std::shared_ptr<const LocalizationUtils::Localization> localization,
                               std::uint32_t maxOpenedDepositsCount)
    : m_Localization(std::move(localization)), m_MaxOpenedDepositsCount(maxOpenedDepositsCount) {
    DebugUtils::Assert::IsTrue(maxOpenedDepositsCount > 0);
}

std::string HintsFormatter::GetDepositNotAvailableHint() const {
    return LocalizedFormat(m_Localization, "GUI/DepositNotAvailable")
        .ToString({TextUtils::PluralNoun(m_MaxOpenedDepositsCount)});
}

ItemState Item::GetState() const {
    // Finished is tested first because a finished deposit is still bound and so counts as opened
    // too; in the other order the cell would never offer to collect.
    if (m_Deposit->IsFinished()) {
        return ItemState::Finished;
    }
    return m_Deposit->IsOpened() ? ItemState::Opened : ItemState::Idle;
}

std::string Item::GetInfo() const {
    return m_Deposit->IsOpened() ? m_Formatter->GetProfitInfo(GetDepositAndProfit())
                                 : m_Formatter->GetRate(*m_Deposit);
}

std::string Item::GetButtonText() const {
    switch (GetState()) {
        case ItemState::Finished:
            return m_Formatter->GetFinishedStateButtonLabel();
        case ItemState::Opened:
            return m_Formatter->GetRemainTime(GetRemainTime());
        case ItemState::Idle:
            break;
    }
    return m_Formatter->GetIdleStateButtonLabel();
}

ItemsList::ItemsList(std::shared_ptr<const BankSystem::Bank> bank,
                     std::shared_ptr<const TextFormatter> formatter,
                     std::shared_ptr<const IconSpriteAtlas> atlas)
    : m_Bank(std::move(bank)), m_Formatter(std::move(formatter)), m_SpriteAtlas(std::move(atlas)) {
    for (const auto& conditions : m_Bank->GetAllConditions()) {
        // Adapters are made once, in the bank's order, and afterwards only their deposits change,
        // so cells handed out earlier keep following their rows.
        m_Adapters.push_back(std::make_shared<DepositAdapter>(conditions));
    }
    Rebind();
}

std::vector<ItemPtr> ItemsList::GetItems() const {
    std::vector<ItemPtr> items;
    for (const auto& adapter : m_Adapters) {
        items.push_back(std::make_shared<Item>(adapter, m_Formatter, m_SpriteAtlas));
    }
    return items;
}

std::shared_ptr<DepositAdapter> ItemsList::Find(std::string_view name) const {
    for (const auto& adapter : m_Adapters) {
        if (adapter->Conditions() == name) {
            return adapter;
        }
    }
    return nullptr;
}

void ItemsList::Rebind() {
    for (const auto& adapter : m_Adapters) {
        // A null from the bank clears the row, so no deposit from before a load or restart
        // lingers.
        adapter->Set(m_Bank->GetOpenedDeposit(adapter->Conditions()));
    }
}

void ItemsList::OnOpened(const BankSystem::Deposit& deposit) {
    if (const auto adapter = Find(deposit.Conditions())) {
        // The notice brings a mere reference while the adapter shares ownership, so the pointer is
        // fetched from the bank by name. That needs the bank to hold the deposit before it sends
        // the notice.
        adapter->Set(m_Bank->GetOpenedDeposit(deposit.Conditions()));
    }
}

void ItemsList::OnClosed(const BankSystem::Deposit& deposit) {
    if (const auto adapter = Find(deposit.Conditions())) {
        // Cleared without asking the bank, so it makes no difference whether the bank has dropped
        // the deposit yet.
        adapter->Set(nullptr);
    }
}

Currency BigNumberRange::GetValue(float sliderValue) const {
    // The slider is a share of the current maximum: with 1000 coins available, 0.25 gives 250.
    return Currency::Coins((GetMaxValue().ToBigNumber() * double(sliderValue)).Round());
}

std::uint32_t IntegerRange::Step() const {
    return BankSystem::IntegerConditions::GetMinAvailableDeposit(m_Rate);
}

Currency IntegerRange::GetValue(float sliderValue) const {
    // The slider counts steps: with a step of 5, position 3 gives 15. The fraction is dropped
    // after the multiplication, so whole steps need whole positions; 2.5 would give 12.
    const float value = static_cast<float>(Step()) * sliderValue;
    return {m_Type, value > 0.0f ? std::trunc(static_cast<double>(value)) : 0.0};
}

float IntegerRange::GetSliderMaxValue() const {
    // Integer division leaves out what does not fill a step: 17 available with a step of 5 gives 3
    // positions above zero. The step is the divisor and must not be zero.
    return static_cast<float>(Max() / Step());
}

Currency IntegerRange::GetMaxValue() const {
    return {m_Type, double(BankSystem::IntegerConditions::Round(Max(), m_Rate))};
}

Currency FixedRange::GetValue(float sliderValue) const {
    const double value = m_Value.ToDouble() * sliderValue;
    // Coins keep their fraction, other currencies become whole. Position 0 gives nothing and 1 the
    // full amount.
    return {m_Value.Type(), m_Value.Type() == CurrencyType::Coins ? value : std::nearbyint(value)};
}

std::shared_ptr<IValueRange> DialogInfo::GetRange(CurrencyType type) const {
    if (type == CurrencyType::Coins) {
        return std::make_shared<BigNumberRange>(m_CurrencyController, m_Balance);
    }
    return std::make_shared<IntegerRange>(type, m_Conditions->Rate(), m_CurrencyController, m_Balance);
}

std::shared_ptr<DialogInfo> DialogInfoFactory::GetInfo(std::string_view name) const {
    const BankSystem::ConditionsPtr conditions = m_Bank->GetConditions(name);
    if (!conditions) {
        return nullptr;
    }
    return std::make_shared<DialogInfo>(m_CurrencyController, m_SpriteAtlas, m_Formatter, conditions,
                                        m_Balance);
}

}  // namespace BankView
