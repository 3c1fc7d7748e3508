/*
 * Feeds an offer to the components of a panel and keeps the panel in step with it. SetItem passes
 * the offer to the components found under an object; some fill labels or an image from it, and
 * others turn it into a store item, which they pass on to the store's components. State that
 * changes with time is polled by routines that wake at intervals, so closing, leaving and hiding
 * can lag behind the offer's end by up to one period.
 */
#include "store/offers/view/OfferViews.h"

#include <chrono>

#include "store/offers/OfferContents.h"
#include "store/offers/view/OfferDurationText.h"
#include "store/offers/view/OffersListView.h"
#include "values/Duration.h"

namespace OffersSystem {

void OfferComponents::SetItem(engine::GameObject& object, const OfferPtr& offer) {
    for (IOfferComponent* component : object.GetComponentsInChildren<IOfferComponent>(true)) {
        component->SetItem(offer);
    }
}

// A missing offer, formatter or key gives an empty string, so UpdateView clears the label and
// leaves no earlier offer's text in it.
std::string OfferTextBehaviour::GetText() const {
    if (!m_Offer || !m_Formatter) {
        return {};
    }
    std::string_view tag;
    switch (m_Tag) {
        case Tag::Title:
            tag = OfferTextTag::Title;
            break;
        case Tag::Details:
            tag = OfferTextTag::Details;
            break;
    }
    // Reached with an empty tag only if m_Tag holds a value outside the two cases.
    if (tag.empty()) {
        return {};
    }
    return m_Formatter->GetText(tag, *m_Offer).value_or(std::string());
}

void OfferTextBehaviour::UpdateView(bool) {
    if (m_Label) {
        m_Label->SetText(GetText());
    }
}

// Shows the offer's whole duration, not the time left, and writes it only when an offer is set. A
// null offer leaves the labels as they were.
void OfferDurationFormatterBehaviour::SetItem(const OfferPtr& offer) {
    if (!offer || !m_FormatContext) {
        return;
    }
    const ProjectUtils::Duration duration(
        std::chrono::duration_cast<ProjectUtils::TimeSpan>(offer->Duration()));
    const OfferDurationText text =
        OfferDurationText::Split(m_FormatContext->Format(TextUtils::FormatArg(duration)));
    if (m_ValueLabel) {
        m_ValueLabel->SetText(text.Value);
    }
    if (m_TimeUnitLabel) {
        m_TimeUnitLabel->SetText(text.Unit);
    }
}

// An offer's own remaining time wins; without an offer, the list's minimum is used. Without a list
// the result is zero, even when an offer is set.
platform::TimeSpan OfferTimerBehaviour::GetTime() const {
    if (!m_OffersList) {
        return platform::TimeSpan::zero();
    }
    return m_Offer ? m_Offer->GetActivationRemainDuration() : m_OffersList->GetMinActivationRemainDuration();
}

void OfferSecondChecks::OnEnable() {
    StartRoutine(CheckRoutine(this));
}

void OfferSecondChecks::OnDisable() {
    // Stopping here keeps a component that is switched off and on again from running two loops at
    // once.
    StopAllRoutines();
}

engine::Routine OfferSecondChecks::CheckRoutine(OfferSecondChecks* self) {
    while (true) {
        // The wait comes first, so the first Check runs one CheckPeriod after enabling and not
        // during it.
        co_yield engine::WaitForSeconds{CheckPeriod};
        self->Check();
    }
}

// Closes the dialog once its offer is no longer active.
void OfferCloseDialogBehaviour::Check() {
    if (!m_Offer || m_Offer->IsActive() || !m_DialogPresenter) {
        return;
    }
    // Only its own panel: one covered for now is closed at a later check, and one already gone
    // must not take the next dialog with it.
    engine::GameObject& panel = m_Panel ? *m_Panel : GetGameObject();
    if (m_DialogPresenter->IsShown(panel)) {
        m_DialogPresenter->Close();
        // Forgotten only after the close, so a covered panel is tried again, while a closed one
        // makes later checks return at once.
        m_Offer.reset();
    }
}

// Nothing is remembered between checks: as long as no offer is active, each check asks for the
// main layer again.
void OfferCloseLocationBehaviour::Check() {
    if (m_Navigator && m_OffersList && !m_OffersList->HasActiveOffers()) {
        m_Navigator->OpenMainLayer();
    }
}

// With an offer set, the target follows that offer alone. Without one, it shows while at least one
// active offer has ShowInOffersList.
void OfferVisibilityBehaviour::UpdateVisibility() {
    if (!m_Target || !m_OffersList) {
        return;
    }
    bool shown = false;
    if (m_Offer) {
        shown = m_Offer->IsActive();
    } else {
        for (const OfferPtr& offer : m_OffersList->GetActiveOffers()) {
            shown = shown || offer->ShowInOffersList;
        }
    }
    // Compared first, so a poll that finds no change does not touch the object.
    if (m_Target->IsActiveSelf() != shown) {
        m_Target->SetActive(shown);
    }
}

void OfferVisibilityBehaviour::OnEnable() {
    // Updated before the routine starts, because its first pass comes only after a second's wait.
    UpdateVisibility();
    StartRoutine(UpdateRoutine(this));
}

engine::Routine OfferVisibilityBehaviour::UpdateRoutine(OfferVisibilityBehaviour* self) {
    while (true) {
        co_yield engine::WaitForSeconds{1.0f};
        self->UpdateVisibility();
    }
}

void OfferDeactivateBehaviour::Deactivate() {
    if (!m_Offer) {
        return;
    }
    // With no dialog manager there is nobody to ask, so the offer is deactivated at once even if
    // it wants confirmation.
    if (!m_Offer->ShouldConfirmDeactivation || !m_DialogManager) {
        m_Offer->Deactivate();
        return;
    }
    // The action holds its own shared pointer, so a later answer acts on the offer that was asked
    // about, even if this component has been given another or is gone.
    OfferPtr offer = m_Offer;
    m_DialogManager->Confirm(GameView::ConfirmDialog::Opposite, std::string(), std::string(MessageKey),
                             std::string(ConfirmKey), std::string(DeclineKey),
                             GameView::StandardDialogManager::Action([offer] { offer->Deactivate(); }));
}

namespace {

void HandStoreItem(engine::GameObject& object, const StoreItemsIntegration::ItemsFactory* factory,
                   const std::string& name) {
    if (!factory) {
        return;
    }
    // When the factory makes no item, the components under the object keep what they had.
    if (StoreView::StoreItemPtr item = factory->CreateItem(name)) {
        StoreView::StoreItemsHelper::SetItem(object, item);
    }
}

}  // namespace

void OfferContentProviderBehaviour::SetItem(const OfferPtr& offer) {
    if (!offer) {
        return;
    }
    if (const std::optional<std::string> content = offer->GetContentName()) {
        HandStoreItem(GetGameObject(), m_ItemsFactory.get(), *content);
    }
}

void OfferDoubleContentProviderBehaviour::SetItem(const OfferPtr& offer) {
    // The cast gives null both for absent content and for content of another kind, so one check
    // covers a null offer and both of these.
    const auto* content =
        offer ? dynamic_cast<const DoubleOfferContent*>(offer->GetContent().get()) : nullptr;
    if (!content) {
        return;
    }
    HandStoreItem(
        GetGameObject(), m_ItemsFactory.get(),
        m_TargetContent == ContentIndex::Second ? content->SecondContentName() : content->FirstContentName());
}

void OfferItemIconBehaviour::Init(di::Optional<OfferItemIconSpriteAtlas> atlas) {
    m_Atlas = std::move(atlas);
}

void OfferItemIconBehaviour::SetItem(const OfferPtr& offer) {
    if (!m_Image) {
        return;
    }
    const std::optional<std::string> sprite =
        offer && m_Atlas ? m_Atlas->GetIconSprite(*offer) : std::nullopt;
    // Without an offer, atlas or sprite the image is emptied and hidden, so a reused view does not
    // keep the previous icon. A later offer with a sprite shows it again.
    m_Image->SetSprite(sprite.value_or(std::string()));
    m_Image->GetGameObject().SetActive(sprite.has_value());
}

void TemporaryOfferTitleBehaviour::SetItem(const StoreView::StoreItemPtr& item) {
    if (!m_Text) {
        return;
    }
    std::optional<std::string> text;
    if (item && m_Localization && !item->Name().empty()) {
        // The title's argument is the last character of the item's name: "NoAdsOffer1" gives '1'.
        // back() needs a non-empty string, hence the test above.
        text = m_Localization->Format(TitleKey, {TextUtils::FormatArg(item->Name().back())});
    }
    m_Text->SetText(text.value_or(std::string()));
}

}  // namespace OffersSystem
