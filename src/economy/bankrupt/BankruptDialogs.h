/*
 * Declares the components on the bankruptcy dialogs and their cells, together with the names and
 * prefabs of those dialogs. Collaborators arrive through Init and most are optional, so the calls
 * shown inline test the pointer first. Opening a further dialog, confirming and selling are each
 * passed on to a manager or model class. The dialogs and the model meet in the shared State:
 * Confirmer clears its flag, and the closing component holds the same State to learn that nothing
 * is pending.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/bankrupt/BankruptModel.h"
#include "economy/bankrupt/SellingLists.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/localization/Localization.h"
#include "util/views/IUpdateComponent.h"

namespace BankruptSystem {

// The bankruptcy dialog: its sale buttons open only when there is something to sell.
class BankruptDialogBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<BankruptDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<SellingTransportList>, di::Optional<SellingCollectionList>>;
    // An empty optional leaves an empty pointer here, so either list may be missing when OnEnable
    // runs.
    void Init(di::Optional<SellingTransportList> transport, di::Optional<SellingCollectionList> collection) {
        m_Transport = std::move(transport);
        m_Collection = std::move(collection);
    }

    // Init does not set these two. They stay null until whoever assembles the dialog assigns them,
    // separately from injection.
    ProjectUtils::ButtonWithStatesBehaviour* CarsButton = nullptr;
    ProjectUtils::ButtonWithStatesBehaviour* CollectionButton = nullptr;

protected:
    void OnEnable() override;

private:
    // Const is enough because HasItems and GetItems are const; this dialog asks about sales and
    // never makes one.
    std::shared_ptr<const SellingTransportList> m_Transport;
    std::shared_ptr<const SellingCollectionList> m_Collection;
};

// Covers the bankruptcy dialog with one of its own, which gives it back when it closes.
class BankruptOpenerBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<BankruptOpenerBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameView::DialogManager>>;
    void Init(di::Optional<GameView::DialogManager> dialogs) { m_Dialogs = std::move(dialogs); }
    // The name has to be one of the registered dialog names, such as "SellCars". With no dialog
    // manager the call does nothing.
    void Push(std::string_view name) {
        if (m_Dialogs) {
            m_Dialogs->Push(name);
        }
    }

private:
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
};

// The confirmation's button: a new life as a bankruptcy.
class BankruptBehaviour final : public engine::Behaviour, public ProjectUtils::Injectable<BankruptBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Confirmer>>;
    void Init(di::Optional<Confirmer> confirmer) { m_Confirmer = std::move(confirmer); }
    // The button closes no dialog itself. Confirmer clears the pending flag first, so a second
    // press finds nothing pending and returns without another restart.
    void Confirm() {
        if (m_Confirmer) {
            m_Confirmer->Confirm();
        }
    }

private:
    std::shared_ptr<Confirmer> m_Confirmer;
};

// Once no bankruptcy is pending, the bankruptcy's dialogs go at the next update.
class BankruptCloseDialogBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::IUpdateComponent,
                                           public ProjectUtils::Injectable<BankruptCloseDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<State>, di::Optional<GameView::IDialogPresenter>>;
    void Init(di::Optional<State> state, di::Optional<GameView::IDialogPresenter> presenter) {
        m_State = std::move(state);
        m_Presenter = std::move(presenter);
    }
    void UpdateView(bool animated) override;

private:
    // Read-only view of the flag that Resolver, Confirmer and SaveHandler clear. Closing follows
    // from that flag, whichever of them ended the bankruptcy.
    std::shared_ptr<const State> m_State;
    std::shared_ptr<GameView::IDialogPresenter> m_Presenter;
};

// A cell of a selling list: the thing, its price and its sale.
class SellingItemBehaviour final : public engine::Behaviour,
                                   public ProjectUtils::Injectable<SellingItemBehaviour> {
public:
    static constexpr std::string_view PriceKey = "GUI/SellFor";
    static constexpr std::string_view MonthlyKey = "GUI/BankruptMonthlyPayment";

    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>, di::Optional<SellingTransportList>,
                            di::Optional<SellingCollectionList>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<SellingTransportList> transport, di::Optional<SellingCollectionList> collection);

    engine::widgets::Text* Title = nullptr;
    engine::widgets::Text* Price = nullptr;
    engine::widgets::Text* Monthly = nullptr;
    bool IsCollection = false;

    void SetItem(const SellingItem& item);
    // The reference points into the cell, so copy the name if it must outlive the cell or its next
    // SetItem.
    const std::string& GetItemName() const { return m_Name; }
    void Sell();

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    // Not const, unlike the same pointers in the dialog and list components, because Sell is a
    // non-const method.
    std::shared_ptr<SellingTransportList> m_Transport;
    // Even when present this list can sell nothing: without an ISellableCars its Sell does nothing
    // and its GetItems is empty.
    std::shared_ptr<SellingCollectionList> m_Collection;
    // An owned string, so the cell does not depend on the lifetime of the SellingItem passed to
    // SetItem. Both lists sell by name.
    std::string m_Name;
};

// Fills its parent with one cell per thing to sell.
class SellingListBehaviour final : public engine::Behaviour,
                                   public ProjectUtils::Injectable<SellingListBehaviour> {
public:
    static constexpr std::string_view TransportCellPath = "Prefabs/SellingTransportItem";
    static constexpr std::string_view CollectionCellPath = "Prefabs/SellingCollectionItem";
    static constexpr float CellHeight = 64.0f;

    using Inject = di::Deps<ProjectUtils::IGameObjectFactory, di::Optional<SellingTransportList>,
                            di::Optional<SellingCollectionList>>;
    // The factory is required, while either list may be empty.
    void Init(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
              di::Optional<SellingTransportList> transport, di::Optional<SellingCollectionList> collection);

    // A plain field: changing it starts no refill, so set it before the object is enabled.
    bool IsCollection = false;
    void SetParent(engine::GameObject* parent);

protected:
    // Filling is tied to enabling, so Fill has to cope with being called more than once on the
    // same object.
    void OnEnable() override { Fill(); }

private:
    void Fill();

    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::shared_ptr<const SellingTransportList> m_Transport;
    std::shared_ptr<const SellingCollectionList> m_Collection;
    engine::GameObject* m_Parent = nullptr;
};

// The bankruptcy's dialogs and cells.
struct BankruptTemplates {
    // BankruptTask opens the dialog by this same string, so a rename must also change
    // BankruptTask::DialogName. SaveHandler::SaveKey is spelled alike but is a separate name for
    // the save record.
    static constexpr ProjectUtils::DialogTemplate BankruptDialog{"Bankrupt", "Prefabs/BankruptDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate ConfirmDialog{"ConfirmBankrupt",
                                                                "Prefabs/ConfirmBankruptDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate SellCarsDialog{"SellCars", "Prefabs/SellCarsDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate SellCollectionDialog{"SellCollection",
                                                                       "Prefabs/SellCollectionDialogPanel"};
    // A new template constant does not join this array by itself; it needs its own entry here.
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {BankruptDialog, ConfirmDialog, SellCarsDialog,
                                                               SellCollectionDialog};

    static void Register(engine::Templates& templates);
};

}  // namespace BankruptSystem
