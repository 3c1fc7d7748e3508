/*
 * Captions a quit button for its item and, on activation, opens the confirmation panel and hands
 * that item over. Init has to run before SetItem, because the caption is looked up through the
 * localization stored there.
 */
#include "ui/items/actions/quit/CoreItemQuitButtonBehaviour.h"

#include "ui/items/actions/quit/CoreItemQuitDialogBehaviour.h"
#include "ui/items/actions/quit/QuitTexts.h"
#include "values/Assert.h"

namespace ItemsView {

void CoreItemQuitButtonBehaviour::Init(di::Optional<GameView::DialogManager> dialogManager,
                                       di::Optional<LocalizationUtils::Localization> localization) {
    m_DialogManager = std::move(dialogManager);
    m_Localization = std::move(localization);
}

void CoreItemQuitButtonBehaviour::SetItem(ItemPtr item) {
    DebugUtils::Assert::IsNotNull(item);
    m_Item = std::move(item);
    if (m_Label && m_Item) {
        m_Label->SetText(QuitTexts::Text(m_Localization.get(), QuitTexts::LabelKey(m_Item->Category())));
    }
}

void CoreItemQuitButtonBehaviour::Activate() {
    if (!m_Item || !m_DialogManager) {
        return;
    }
    // The panel gets its item only once it is open; if Open returns null, nothing more happens.
    if (auto* dialog = m_DialogManager->Open<CoreItemQuitDialogBehaviour>(QuitTexts::DialogName)) {
        dialog->SetItem(m_Item);
    }
}

}  // namespace ItemsView
