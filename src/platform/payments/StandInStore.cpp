/*
 * Runs loading and buying through callbacks, with a folder of small files as the only lasting
 * state. Load waits in an engine routine, then hands over what the folder still holds and runs the
 * queued completions. Purchase asks the asker and, on a buy, writes the file before the listener
 * hears of it; the finish callback given to the listener removes that file. The routine and the
 * asker's answer may both come after the store is gone, so each holds the shared alive flag and
 * checks it before touching a member.
 */
#include "platform/payments/StandInStore.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/routine/Routine.h"
#include "platform/Files.h"

namespace StoreItemsIntegration {

StandInStore::StandInStore(engine::Engine* engine,
                           std::vector<std::shared_ptr<const StandInProduct>> products, Settings settings,
                           Asker asker)
    : m_Engine(engine), m_Products(std::move(products)), m_Settings(settings), m_Asker(std::move(asker)) {}

// Null until the products have loaded, even for a name in the catalogue. The name must match
// exactly, and the first match wins if two products share one.
std::shared_ptr<const IProduct> StandInStore::GetProduct(std::string_view name) const {
    if (!m_Loaded) {
        return nullptr;
    }
    for (const auto& product : m_Products) {
        if (product->Name() == name) {
            return product;
        }
    }
    return nullptr;
}

void StandInStore::Load(std::function<void()> completionHandler) {
    if (completionHandler) {
        m_LoadCompletions.push_back(std::move(completionHandler));
    }
    // Once loaded, the completion runs inside this call, with no second delay.
    if (m_Loaded) {
        Finish();
        return;
    }
    // A call during a running load only leaves its completion in the queue; the routine already
    // under way will run it, so a second one never starts.
    if (m_Loading || !m_Settings.LoadDelay || !m_Engine) {
        // Never loading: the attempt ends at once, empty-handed.
        if (!m_Loading) {
            Finish();
        }
        return;
    }
    m_Loading = true;
    const float delay = *m_Settings.LoadDelay;
    // The lambda captures nothing on purpose of lifetime: parameters are copied into the coroutine
    // frame, while captures would die with the temporary lambda before the wait is over.
    m_Engine->StartRoutine(
        [](StandInStore* self, std::shared_ptr<bool> alive, float seconds) -> engine::Routine {
            co_yield engine::WaitForSecondsRealtime{seconds};
            if (!*alive) {
                co_return;
            }
            self->m_Loading = false;
            // Must be set before HandOverPending, which looks names up through GetProduct and
            // would get null for each of them otherwise.
            self->m_Loaded = true;
            for (const auto& product : self->m_Products) {
                engine::Log::Info("Stand-in payments: " + product->Name() + " at " +
                                  product->Price().Value.ToString() + " " + product->Price().Currency);
            }
            // Before Finish, so the listener has heard of earlier purchases by the time the load
            // completions run.
            self->HandOverPending();
            self->Finish();
        }(this, m_Alive, delay));
}

void StandInStore::Finish() {
    // The queue is emptied before anything is called: a completion may call Load again, which
    // would otherwise change the vector while it is being walked.
    std::vector<std::function<void()>> completions = std::move(m_LoadCompletions);
    m_LoadCompletions.clear();
    for (auto& completion : completions) {
        completion();
    }
}

void StandInStore::Purchase(std::string_view name, std::function<void()> completionHandler) {
    const std::shared_ptr<const IProduct> product = GetProduct(name);
    // An unknown name, a store not yet loaded or a missing asker all end the same way: the
    // completion runs at once and the listener hears nothing.
    if (!product || !m_Asker) {
        if (completionHandler) {
            completionHandler();
        }
        return;
    }
    m_Asker(*product,
            [this, alive = m_Alive, product, completion = std::move(completionHandler)](Outcome outcome) {
                if (!*alive) {
                    return;
                }
                if (outcome == Outcome::Bought) {
                    Pending pending{product, {}};
                    // The file comes before the listener, so a run that dies between the two still
                    // leaves the purchase to be handed over later. If it cannot be kept, it is not
                    // granted at all.
                    if (!Record(*product, pending)) {
                        engine::Log::Error("Stand-in payments: " + product->Name() +
                                           " cannot be kept until it is granted; it fails, nothing charged");
                        if (completion) {
                            completion();
                        }
                        return;
                    }
                    engine::Log::Info("Stand-in payments: " + product->Name() + " bought, nothing charged");
                    if (m_Settings.CompleteBeforeListener && completion) {
                        completion();
                    }
                    HandOver(std::move(pending));
                    if (!m_Settings.CompleteBeforeListener && completion) {
                        completion();
                    }
                    return;
                }
                if (completion) {
                    completion();
                }
            });
}

// Takes the lowest free number: with 1.pending and 3.pending present, the new file is 2.pending.
// With no folder set it succeeds and leaves File empty, which HandOver reads as nothing to remove.
// It fails when the write fails or all MaxPending numbers are taken.
bool StandInStore::Record(const IProduct& product, Pending& pending) {
    const std::filesystem::path& folder = m_Settings.PendingFolder;
    if (folder.empty()) {
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (int number = 1; number <= MaxPending; ++number) {
        std::filesystem::path file = folder / (std::to_string(number) + std::string(PendingExtension));
        // Looks at the entry itself and does not follow links, so even a dangling link counts as
        // taken and is not written over.
        if (std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
            continue;
        }
        if (!platform::WriteFileAtomically(file, product.Name())) {
            return false;
        }
        pending.File = std::move(file);
        return true;
    }
    return false;
}

void StandInStore::HandOverPending() {
    if (m_Settings.PendingFolder.empty() || m_HandedOver) {
        return;
    }
    // Once per store, so a purchase handed over but not yet finished is not announced twice in the
    // same run.
    m_HandedOver = true;
    // Paths are gathered before any is read, because handing over can remove entries from the very
    // folder being listed.
    std::vector<std::pair<int, std::filesystem::path>> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(m_Settings.PendingFolder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& path = it->path();
        const std::string stem = path.stem().string();
        int number = 0;
        const auto [rest, failed] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
        // The whole stem must be a number: 12.pending counts, while 12a.pending and
        // 3.pending.damaged are passed over.
        if (path.extension().string() == PendingExtension && failed == std::errc() &&
            rest == stem.data() + stem.size()) {
            files.emplace_back(number, path);
        }
    }
    // Sorted by number, so 2.pending comes before 10.pending; sorting by name would reverse them.
    std::sort(files.begin(), files.end());
    for (auto& [number, file] : files) {
        const platform::FileRead read = platform::ReadDataFile(file, MaxPendingBytes);
        if (!read) {
            continue;
        }
        std::shared_ptr<const IProduct> product = GetProduct(read.Bytes);
        if (!product) {
            engine::Log::Warning("Stand-in payments: " + file.filename().string() +
                                 " names no product of the catalogue; left pending");
            continue;
        }
        engine::Log::Info("Stand-in payments: " + product->Name() +
                          " bought in an earlier run, not finished");
        HandOver(Pending{std::move(product), std::move(file)});
    }
}

// The finish callback captures copies and not the store, so the listener may keep it and call it
// after the store is gone. Without a listener nothing is called, and a recorded file stays for a
// later run.
void StandInStore::HandOver(Pending pending) {
    const std::string name = pending.Product->Name();
    // Shared and not captured by value, so that copies of the callback see one flag and only the
    // first call among them acts.
    auto finished = std::make_shared<bool>(false);
    std::function<void()> finish = [name, file = pending.File, finished] {
        if (*finished) {
            return;
        }
        *finished = true;
        std::error_code error;
        // A removal needs no room, so a full disk cannot keep a granted purchase pending.
        if (!file.empty() && !std::filesystem::remove(file, error) && error) {
            engine::Log::Error("Stand-in payments: " + name + " cannot be finished (" + error.message() +
                               "); it comes again at the next start");
            return;
        }
        engine::Log::Info("Stand-in payments: " + name + " finished");
    };
    if (m_Listener) {
        m_Listener->OnPurchased(*pending.Product, std::move(finish));
    }
}

}  // namespace StoreItemsIntegration
