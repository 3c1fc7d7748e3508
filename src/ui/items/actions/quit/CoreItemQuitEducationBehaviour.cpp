/*
 * Gives up the held course by name, or does nothing without a processor or item.
 */
#include "ui/items/actions/quit/CoreItemQuitEducationBehaviour.h"

namespace ItemsView {

void CoreItemQuitEducationBehaviour::Quit() {
    if (m_QuitProcessor && m_Item) {
        m_QuitProcessor->Quit(m_Item->Name());
    }
}

}  // namespace ItemsView
