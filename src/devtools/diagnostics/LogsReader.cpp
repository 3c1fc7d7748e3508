/*
 * Polls the log plug-in once a frame and passes its entries on until it finishes.
 */
#include "devtools/diagnostics/LogsReader.h"

#include "engine/routine/Instruction.h"

namespace Statistics {

engine::Routine LogsReader::Read(std::shared_ptr<const IDiagnostics> diagnostics,
                                 std::shared_ptr<ILogsHandler> handler) {
    Start(diagnostics->GetLogsFilter());
    while (true) {
        while (!IsFinishedOrHasUnreadEntry()) {
            co_yield engine::NextFrame{};
        }
        while (HasUnreadEntry()) {
            handler->OnReadEntry(ReadAndRemoveEntry());
        }
        // Checked after the drain, so entries waiting at the finish reach the handler before
        // OnFinish.
        if (IsFinished()) {
            Clear();
            handler->OnFinish();
            co_return;
        }
    }
}

}  // namespace Statistics
