/*
 * Quits the current job, or does nothing without a processor.
 */
#include "ui/items/actions/quit/CoreItemQuitJobBehaviour.h"

namespace ItemsView {

void CoreItemQuitJobBehaviour::Quit() {
    if (m_QuitProcessor) {
        m_QuitProcessor->Quit();
    }
}

}  // namespace ItemsView
