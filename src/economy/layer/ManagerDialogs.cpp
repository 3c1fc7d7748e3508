/*
 * Works out what the manager dialog shows for a business and carries out its purchase. Opening
 * builds a live info object, opens the dialog, records the business for the mega-manager cell and
 * hands the info over; UpdateView then pushes states and price into the rows and the button. A tap
 * on the button goes through PurchaseManagerUserAction, which either leads to the coins store or
 * lets the activator run the hire.
 */
#include "economy/layer/ManagerDialogs.h"

#include "economy/layer/BusinessFields.h"
#include "economy/layer/UIBusinessInfo.h"
#include "store/view/StoreItemViews.h"
#include "values/BigNumber.h"

namespace BusinessSystem {

double BusinessManagerDialogInfo::GetCost() const {
    const Business* business = m_Manager->GetBusiness(m_BusinessName);
    return business ? business->GetManagerCost() : 0.0;
}

bool BusinessManagerDialogInfo::IsPurchaseAvailable() const {
    // The bound is inclusive: 500 coins cover a cost of 500. Missing coins count as 0.
    return GetCost() <= (m_Coins ? m_Coins->GetValue() : 0.0);
}

BusinessManagerState BusinessManagerDialogInfo::GetManagerState() const {
    const BusinessData* data = Data();
    // A hired manager is tested first, so a business that also has a mega manager still shows its
    // own as done rather than locked.
    if (data && data->HasManager) {
        return BusinessManagerState::Activated;
    }
    if ((data && data->HasMegaManager) || (m_Booster && m_Booster->HasAutoCollectBooster())) {
        return BusinessManagerState::Locked;
    }
    return BusinessManagerState::Idle;
}

BusinessManagerState BusinessManagerDialogInfo::GetMegaManagerState() const {
    const BusinessData* data = Data();
    return data && data->HasMegaManager ? BusinessManagerState::Activated : BusinessManagerState::Idle;
}

BusinessManagerState BusinessManagerDialogInfo::GetChiefState() const {
    return m_Booster && m_Booster->HasUnlimitedAutoCollectBooster() ? BusinessManagerState::Activated
                                                                    : BusinessManagerState::Idle;
}

void OpenManagerDialogUserAction::Activate(const std::string& businessName) {
    // Checked before anything opens, since the info reads both the business and its data by this
    // name.
    if (m_Manager->GetBusiness(businessName) == nullptr ||
        m_Manager->GetBusinessData(businessName) == nullptr) {
        return;
    }
    BusinessManagerDialogInfo info(businessName, m_Manager, m_Coins, m_Booster);
    auto* dialog = m_Dialogs->Open<UI::BusinessManagerDialogBehaviour>(Dialog.Name);
    if (dialog) {
        // The choice changes only once a dialog exists; the store cell reads it in its Start to
        // pick the item.
        m_Purchase->SelectBusiness(businessName);
        dialog->SetInfo(std::move(info));
    }
}

void PurchaseManagerUserAction::Activate(const std::string& businessName) {
    Business* business = m_Manager->GetBusiness(businessName);
    // An unknown business counts as affordable so that it falls to the null check below, with the
    // dialog left open and no trip to the store.
    const bool enough = business == nullptr || business->GetManagerCost() <= m_Coins->GetValue();
    if (!enough) {
        m_Presenter->Close();
        if (m_Navigator) {
            m_Navigator->OpenCoinsStore();
        }
        return;
    }
    if (business == nullptr) {
        return;
    }
    m_Presenter->Close();
    // The business may be rebuilt before a confirmation comes back: find it again by its key.
    std::weak_ptr<BusinessManager> manager = m_Manager;
    // A spend is a negative amount: a cost of 250 is passed as -250. The callback does nothing
    // when the chain or the business is gone.
    m_Activator->Activate(ProjectUtils::BigNumber(-business->GetManagerCost()), [manager, businessName] {
        if (auto chain = manager.lock()) {
            if (Business* target = chain->GetBusiness(businessName)) {
                target->TryToHireManager();
            }
        }
    });
}

namespace UI {

void BusinessManagerStateBehaviour::SetState(BusinessManagerState state) {
    m_State = state;
    ShowIf(CheckIcon, state == BusinessManagerState::Activated);
    ShowIf(PurchasePanel, state == BusinessManagerState::Idle);
    if (Icon) {
        engine::Rgba colour = Icon->GetColour();
        // Only the alpha changes and the tint is kept: 255 * 0.4 gives 102 for a row already done.
        colour.A =
            state == BusinessManagerState::Activated ? static_cast<std::uint8_t>(255 * DisabledOpacity) : 255;
        Icon->SetColour(colour);
    }
}

void BusinessManagerPurchaseBehaviour::SetValue(double cost) {
    if (!Label) {
        return;
    }
    const std::string price = UIBusinessInfo::FormatCoinsValue(m_Localization.get(), cost);
    // Without localization, or when the key yields no text, the bare price is shown.
    Label->SetText(m_Localization
                       ? m_Localization->Format(PriceKey, {TextUtils::FormatArg(price)}).value_or(price)
                       : price);
}

void BusinessManagerPurchaseBehaviour::SetAvailable(bool available) {
    m_Available = available;
    if (Label) {
        Label->SetColour(available ? engine::Rgba{0xFF, 0xFF, 0xFF, 0xFF}
                                   : engine::Rgba{0xE6, 0xE6, 0xE6, 0xFF});
    }
    if (Button) {
        if (auto* image = Button->GetGameObject().GetComponent<engine::widgets::Image>()) {
            // The resting look comes from the image itself; the swap below covers just the
            // highlighted and pressed looks, so both have to change together.
            image->SetSprite(std::string(available ? AvailableSprite : UnavailableSprite));
        }
        engine::widgets::SpriteState sprites;
        sprites.Highlighted = std::string(available ? AvailableSprite : UnavailableSprite);
        sprites.Pressed = std::string(available ? AvailablePressedSprite : UnavailablePressedSprite);
        Button->SetTransition(engine::widgets::Selectable::Transition::SpriteSwap);
        Button->SetSpriteState(sprites);
    }
}

void BusinessManagerDialogBehaviour::SetInfo(BusinessManagerDialogInfo info) {
    m_Info = std::move(info);
    UpdateView(false);
}

void BusinessManagerDialogBehaviour::UpdateView(bool) {
    if (!m_Info) {
        return;
    }
    if (ManagerState) {
        ManagerState->SetState(m_Info->GetManagerState());
    }
    if (MegaManagerState) {
        MegaManagerState->SetState(m_Info->GetMegaManagerState());
    }
    if (ChiefState) {
        ChiefState->SetState(m_Info->GetChiefState());
    }
    if (Purchase) {
        Purchase->SetValue(m_Info->GetCost());
        Purchase->SetAvailable(m_Info->IsPurchaseAvailable());
    }
}

void BusinessManagerDialogBehaviour::PurchaseManager() {
    if (m_Info && m_PurchaseAction) {
        m_PurchaseAction->Activate(m_Info->BusinessName());
    }
}

void BusinessManagerDialogBehaviour::OpenAutoCollectStore() {
    if (m_Dialogs) {
        m_Dialogs->Open(AutoCollectStoreDialog);
    }
}

void BusinessManagerStoreItemProviderBehaviour::Start() {
    // Needs a business already chosen by the opening action; otherwise the name stays empty and
    // the cell gets no item.
    if (m_Purchase && m_Selector && m_Purchase->IsBusinessSelected()) {
        m_ItemName = m_Selector->GetStoreItemName(m_Purchase->GetSelectedBusiness());
        m_Item = m_Items ? m_Items->CreateItem(m_ItemName) : nullptr;
    }
    if (m_Item) {
        StoreView::StoreItemsHelper::SetItem(GetGameObject(), m_Item);
    }
}

}  // namespace UI
}  // namespace BusinessSystem
