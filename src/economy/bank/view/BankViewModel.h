/*
 * Declares the data side of the bank layer and its deposit dialog, with a single writer and many
 * readers. ItemsList holds the adapters and rebinds them on save events and bank notices; each
 * Item has a const pointer to one of them and builds its texts at every call. For the dialog,
 * DialogInfoFactory resolves a row's name to a DialogInfo, which supplies the texts and a value
 * range per currency. The bank, balance and currency controller are held as shared pointers to
 * const, so these classes read them without changing them.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "economy/bank/Balance.h"
#include "economy/bank/Bank.h"
#include "economy/bank/CurrencyController.h"
#include "economy/bank/IBankHandler.h"
#include "frame/save/ISaveHandler.h"
#include "shell/scene/layers/GameLocation.h"
#include "shell/scene/layers/IGameLayerNavigator.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedFormat.h"
#include "values/Duration.h"

namespace BankView {

using BankSystem::Currency;
using BankSystem::CurrencySet;
using BankSystem::CurrencyType;

// Idle has no bound deposit, Opened has one still running, and Finished has one that ran out but
// is still bound. Item::GetState works the value out at each call; it is not stored.
enum class ItemState { Idle = 0, Opened = 1, Finished = 2 };

// A row and its open deposit, if any.
class DepositAdapter {
public:
    explicit DepositAdapter(BankSystem::ConditionsPtr conditions) : m_Conditions(std::move(conditions)) {}

    // Returns the row's name, not the conditions object, which GetConditions gives. The name is
    // the key for finding adapters, deposits and icons.
    const std::string& Conditions() const { return m_Conditions->Name(); }
    const BankSystem::ConditionsPtr& GetConditions() const { return m_Conditions; }
    void Set(BankSystem::DepositPtr deposit);
    // Stays true after the deposit has finished, until Set(nullptr). To tell a running deposit
    // from a finished one, ask IsFinished first.
    bool IsOpened() const { return m_Deposit != nullptr; }
    bool IsFinished() const { return m_Deposit && m_Deposit->IsFinished(); }
    std::uint32_t GetRatePercents() const;
    // The length of the row's term, not the time left. It comes from the conditions, so it is
    // there without a deposit too.
    ProjectUtils::Duration GetDuration() const {
        return ProjectUtils::Duration(
            std::chrono::duration_cast<ProjectUtils::TimeSpan>(m_Conditions->Duration()));
    }
    platform::TimeSpan GetRemainTime() const;
    CurrencySet GetDeposit() const;
    CurrencySet GetProfit() const;
    // What the player gets back in total: a deposit of 100 with a profit of 20 gives 120. Without
    // a deposit both parts are zero.
    CurrencySet GetDepositAndProfit() const { return GetDeposit().Add(GetProfit()); }

private:
    BankSystem::ConditionsPtr m_Conditions;
    // Null while the row is idle. The getters then answer zero amounts and zero time, so callers
    // need no check of their own.
    BankSystem::DepositPtr m_Deposit;
};

// The bank's texts, translated at each use.
class TextFormatter {
public:
    explicit TextFormatter(const std::shared_ptr<const LocalizationUtils::Localization>& localization);

    std::string GetTitle(const DepositAdapter& deposit) const;
    std::string GetDetails(const DepositAdapter& deposit) const;
    std::string GetRate(const DepositAdapter& deposit) const;
    // The present currencies, one line each; empty without any.
    std::string GetProfitInfo(const CurrencySet& values) const;
    // One currency with its sign, as one line without a break; GetProfitInfo joins these lines.
    std::string Format(Currency value) const;
    std::string GetRemainTime(platform::TimeSpan remain) const;
    std::string GetIdleStateButtonLabel() const { return m_IdleStateButtonLabel.ToString(); }
    std::string GetFinishedStateButtonLabel() const { return m_FinishedStateButtonLabel.ToString(); }

private:
    // The constructor's initialisers follow this order, and members are initialised in the order
    // declared here, so a new format belongs at the same place in both.
    LocalizationUtils::LocalizedFormat m_TitleFormat;
    LocalizationUtils::LocalizedFormat m_DetailsFormat;
    LocalizationUtils::LocalizedFormat m_CoinsProfitFormat;
    LocalizationUtils::LocalizedFormat m_StarsProfitFormat;
    LocalizationUtils::LocalizedFormat m_TicketsProfitFormat;
    LocalizationUtils::LocalizedFormat m_RateFormat;
    LocalizationUtils::LocalizedFormat m_RemainTimeFormat;
    LocalizationUtils::LocalizedFormat m_IdleStateButtonLabel;
    LocalizationUtils::LocalizedFormat m_FinishedStateButtonLabel;
};

// The icon sprite of each row by name.
class IconSpriteAtlas {
public:
    explicit IconSpriteAtlas(std::map<std::string, std::string, std::less<>> paths)
        : m_Paths(std::move(paths)) {}
    // Empty for a row without icon.
    std::string GetSprite(std::string_view name) const;

private:
    // The transparent comparator lets GetSprite search with a string_view without building a
    // string first.
    std::map<std::string, std::string, std::less<>> m_Paths;
};

// Holds the limit on deposits open at once and puts it into the hint as a plural noun. The limit
// must be above zero, which the constructor asserts.
class HintsFormatter {
public:
    HintsFormatter(std::shared_ptr<const LocalizationUtils::Localization> localization,
                   std::uint32_t maxOpenedDepositsCount);
    std::string GetDepositNotAvailableHint() const;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::uint32_t m_MaxOpenedDepositsCount;
};

// One cell of the bank.
class Item {
public:
    Item(std::shared_ptr<const DepositAdapter> deposit, std::shared_ptr<const TextFormatter> formatter,
         std::shared_ptr<const IconSpriteAtlas> atlas)
        : m_Deposit(std::move(deposit)), m_Formatter(std::move(formatter)), m_SpriteAtlas(std::move(atlas)) {}

    // The adapter's string by reference, which lives as long as the adapter does.
    const std::string& Name() const { return m_Deposit->Conditions(); }
    ItemState GetState() const;
    platform::TimeSpan GetRemainTime() const { return m_Deposit->GetRemainTime(); }
    CurrencySet GetProfit() const { return m_Deposit->GetProfit(); }
    CurrencySet GetDepositAndProfit() const { return m_Deposit->GetDepositAndProfit(); }
    std::string GetTitle() const { return m_Formatter->GetTitle(*m_Deposit); }
    // The payout while a deposit runs or waits, the rate otherwise.
    std::string GetInfo() const;
    // The Collect label when finished, the time left while running and the Deposit label when
    // idle. The running text changes with time, so a view has to ask again to keep the countdown
    // moving.
    std::string GetButtonText() const;
    std::string GetIcon() const { return m_SpriteAtlas->GetSprite(Name()); }

private:
    // Shared with ItemsList and read-only here: when the list rebinds the adapter, this cell
    // changes with it and needs no replacing.
    std::shared_ptr<const DepositAdapter> m_Deposit;
    std::shared_ptr<const TextFormatter> m_Formatter;
    std::shared_ptr<const IconSpriteAtlas> m_SpriteAtlas;
};

using ItemPtr = std::shared_ptr<const Item>;

// The cells' deposits, kept bound to the bank's through loads, new lives and its notices.
class ItemsList final : public SaveSystem::IPostSaveHandler, public BankSystem::IBankHandler {
public:
    using Inject = di::Deps<BankSystem::Bank, TextFormatter, IconSpriteAtlas>;
    ItemsList(std::shared_ptr<const BankSystem::Bank> bank, std::shared_ptr<const TextFormatter> formatter,
              std::shared_ptr<const IconSpriteAtlas> atlas);

    // Builds new cells at each call, one for each row in the bank's order, whether or not it has a
    // deposit. Cells from separate calls share the same adapters.
    std::vector<ItemPtr> GetItems() const;

    // A load can replace the bank's deposits without a notice for each, so all rows are bound
    // afresh. The bank has to have its loaded state by then, or the old deposits would be bound
    // again.
    void OnLoaded() override { Rebind(); }
    void OnRestarted() override { Rebind(); }
    void OnOpened(const BankSystem::Deposit& deposit) override;
    void OnClosed(const BankSystem::Deposit& deposit) override;

private:
    void Rebind();
    // Null for a name without a row, in which case the notices are ignored.
    std::shared_ptr<DepositAdapter> Find(std::string_view name) const;

    std::shared_ptr<const BankSystem::Bank> m_Bank;
    std::shared_ptr<const TextFormatter> m_Formatter;
    std::shared_ptr<const IconSpriteAtlas> m_SpriteAtlas;
    // Filled in the constructor and fixed in number and order from then on; only the deposits
    // inside change.
    std::vector<std::shared_ptr<DepositAdapter>> m_Adapters;
};

// What one slider of the deposit dialog chooses.
class IValueRange {
public:
    virtual ~IValueRange() = default;
    // Tells whether the currency is offered, apart from how much of it there is: an available
    // currency can still have a maximum of zero.
    virtual bool IsAvailable() const = 0;
    // Takes a position between 0 and GetSliderMaxValue. The unit depends on the range: a share for
    // coins and the fixed amount, a count of steps for stars and tickets.
    virtual Currency GetValue(float sliderValue) const = 0;
    virtual float GetSliderMaxValue() const = 0;
    virtual Currency GetMaxValue() const = 0;
};

// The maxima are read from the balances at every call.
class BigNumberRange final : public IValueRange {
public:
    BigNumberRange(std::shared_ptr<const BankSystem::CurrencyController> controller,
                   std::shared_ptr<const BankSystem::Balance> balance)
        : m_Controller(std::move(controller)), m_Balance(std::move(balance)) {}
    bool IsAvailable() const override { return m_Controller->IsCurrencyAvailable(CurrencyType::Coins); }
    Currency GetValue(float sliderValue) const override;
    // The slider's length is fixed while the amount behind it moves: position 0.5 means 500 with
    // 1000 available and 400 once 800 is left.
    float GetSliderMaxValue() const override { return 1.0f; }
    Currency GetMaxValue() const override { return m_Balance->GetMaxAvailableValue(CurrencyType::Coins); }

private:
    std::shared_ptr<const BankSystem::CurrencyController> m_Controller;
    std::shared_ptr<const BankSystem::Balance> m_Balance;
};

// Whole steps of the row for stars or tickets.
class IntegerRange final : public IValueRange {
public:
    IntegerRange(CurrencyType type, double rate,
                 std::shared_ptr<const BankSystem::CurrencyController> controller,
                 std::shared_ptr<const BankSystem::Balance> balance)
        : m_Type(type), m_Rate(rate), m_Controller(std::move(controller)), m_Balance(std::move(balance)) {}
    bool IsAvailable() const override { return m_Controller->IsCurrencyAvailable(m_Type); }
    Currency GetValue(float sliderValue) const override;
    // The number of whole steps the balance allows, 0 when it does not cover one. It follows the
    // balance, so a slider has to be given the new limit when the balance changes.
    float GetSliderMaxValue() const override;
    // The balance's maximum after rounding for the rate, which can differ from the raw Max().
    Currency GetMaxValue() const override;

private:
    // The smallest deposit the rate allows, used as the unit of the slider. It depends on the rate
    // alone, so a position keeps its amount when the balance changes.
    std::uint32_t Step() const;
    // The raw maximum from the balance, before any fitting to steps.
    std::uint32_t Max() const { return m_Balance->GetMaxAvailableValue(m_Type).ToUnsigned(); }

    CurrencyType m_Type;
    double m_Rate;
    std::shared_ptr<const BankSystem::CurrencyController> m_Controller;
    std::shared_ptr<const BankSystem::Balance> m_Balance;
};

// The tutorial's one amount, all of it or nothing.
class FixedRange final : public IValueRange {
public:
    explicit FixedRange(Currency value) : m_Value(value) {}
    // The amount is given from outside, so neither the controller nor the balance is asked.
    bool IsAvailable() const override { return true; }
    Currency GetValue(float sliderValue) const override;
    float GetSliderMaxValue() const override { return 1.0f; }
    Currency GetMaxValue() const override { return m_Value; }

private:
    Currency m_Value;
};

// What the deposit dialog shows and offers for one row.
class DialogInfo {
public:
    DialogInfo(std::shared_ptr<const BankSystem::CurrencyController> controller,
               std::shared_ptr<const IconSpriteAtlas> atlas, std::shared_ptr<const TextFormatter> formatter,
               BankSystem::ConditionsPtr conditions, std::shared_ptr<const BankSystem::Balance> balance)
        : m_CurrencyController(std::move(controller)),
          m_SpriteAtlas(std::move(atlas)),
          m_Formatter(std::move(formatter)),
          m_Adapter(conditions),
          m_Conditions(std::move(conditions)),
          m_Balance(std::move(balance)) {}

    const std::string& Conditions() const { return m_Conditions->Name(); }
    std::string GetIcon() const { return m_SpriteAtlas->GetSprite(Conditions()); }
    std::string GetTitle() const { return m_Formatter->GetTitle(m_Adapter); }
    std::string GetDetails() const { return m_Formatter->GetDetails(m_Adapter); }
    // Makes a new range at each call: a share of the balance for coins, steps fitted to the row's
    // rate for the other currencies.
    std::shared_ptr<IValueRange> GetRange(CurrencyType type) const;
    const TextFormatter& Formatter() const { return *m_Formatter; }

private:
    std::shared_ptr<const BankSystem::CurrencyController> m_CurrencyController;
    std::shared_ptr<const IconSpriteAtlas> m_SpriteAtlas;
    std::shared_ptr<const TextFormatter> m_Formatter;
    // Must stay declared before m_Conditions: members are initialised in this order, and the
    // adapter has to copy the pointer before it is moved away. Swapped, the adapter would get
    // null. No deposit is ever set on it; it only lends its rate and duration to the title and
    // details.
    DepositAdapter m_Adapter;
    BankSystem::ConditionsPtr m_Conditions;
    std::shared_ptr<const BankSystem::Balance> m_Balance;
};

// Keeps the shared services so that a caller needs just a row's name to get a DialogInfo. Each
// call makes a new one, so no dialog state carries over.
class DialogInfoFactory {
public:
    using Inject = di::Deps<BankSystem::CurrencyController, IconSpriteAtlas, TextFormatter,
                            BankSystem::Balance, BankSystem::Bank>;
    DialogInfoFactory(std::shared_ptr<const BankSystem::CurrencyController> controller,
                      std::shared_ptr<const IconSpriteAtlas> atlas,
                      std::shared_ptr<const TextFormatter> formatter,
                      std::shared_ptr<const BankSystem::Balance> balance,
                      std::shared_ptr<const BankSystem::Bank> bank)
        : m_CurrencyController(std::move(controller)),
          m_SpriteAtlas(std::move(atlas)),
          m_Formatter(std::move(formatter)),
          m_Balance(std::move(balance)),
          m_Bank(std::move(bank)) {}

    // None for a name that is not a row.
    std::shared_ptr<DialogInfo> GetInfo(std::string_view name) const;

private:
    std::shared_ptr<const BankSystem::CurrencyController> m_CurrencyController;
    std::shared_ptr<const IconSpriteAtlas> m_SpriteAtlas;
    std::shared_ptr<const TextFormatter> m_Formatter;
    std::shared_ptr<const BankSystem::Balance> m_Balance;
    std::shared_ptr<const BankSystem::Bank> m_Bank;
};

// The bank layer at one deposit.
class BankGameLocation final : public GameView::GameLocation {
public:
    explicit BankGameLocation(std::string deposit)
        : GameView::GameLocation(GameView::GameLayer::Bank), Deposit(std::move(deposit)) {}
    // The name of a row, not a deposit object, so the location stays meaningful when that row has
    // nothing open.
    std::string Deposit;
};

// Ties the bank layer to its locations. It claims that one layer, and OpenLocation takes the base
// type, so the row's name has to be read from the BankGameLocation behind it.
class BankLayerNavigator final : public GameView::IGameLayerNavigator {
public:
    std::vector<GameView::GameLayer> GetLayers() const override { return {GameView::GameLayer::Bank}; }
    void OpenLocation(engine::RectTransform& transform, GameView::GameLayerState state,
                      const GameView::GameLocation& location) override;
};

}  // namespace BankView
