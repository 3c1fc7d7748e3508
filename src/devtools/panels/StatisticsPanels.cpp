/*
 * Fills the analytics services' rows and shares logs as text. The info panel's Start makes a row
 * for each diagnostics object and calls Set, which writes the label and decides whether the log
 * button shows. OpenLog then starts a read whose lines gather in a collector, and the collector
 * shares them at the end. Both ways of sharing show the load indicator first and hide it from the
 * share callback, or at once when there is no share manager.
 */
#include "devtools/panels/StatisticsPanels.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include "analytics/services/AmplitudeDiagnostics.h"
#include "engine/Log.h"
#include "platform/analytics/AnalyticsRecord.h"

namespace Development {

namespace {

// Collects a service's log lines and shares them once the reader is done.
class DevelopmentLogsCollector final : public Statistics::ILogsHandler {
public:
    DevelopmentLogsCollector(std::shared_ptr<platform::IShareManager> share,
                             std::shared_ptr<GameView::ILoadIndicator> loadIndicator)
        : m_ShareManager(std::move(share)), m_LoadIndicator(std::move(loadIndicator)) {}

    void OnReadEntry(const std::string& entry) override { m_Builder += entry + "\n"; }
    void OnFinish() override {
        // The callback captures this local copy and not the collector, so it can still hide the
        // indicator if the collector is gone by then.
        auto indicator = m_LoadIndicator;
        if (!m_ShareManager) {
            if (indicator) {
                indicator->Hide();
            }
            return;
        }
        m_ShareManager->ShareText(m_Builder, [indicator](bool) {
            if (indicator) {
                indicator->Hide();
            }
        });
    }

private:
    std::string m_Builder;
    std::shared_ptr<platform::IShareManager> m_ShareManager;
    std::shared_ptr<GameView::ILoadIndicator> m_LoadIndicator;
};

}  // namespace

std::string DevelopmentStatisticsItemBehaviour::PrintSdkKey(std::string_view key) {
    // The mask leaves the last four characters readable, so a key this short would be shown whole.
    return key.size() <= 4 ? std::string("*****") : platform::AnalyticsRecord::Mask(key);
}

std::string DevelopmentStatisticsItemBehaviour::PrintRegion(const std::optional<std::string>& region) {
    if (!region) {
        return "???";
    }
    return *region == "US" ? *region : "<color=\"red\">" + *region;
}

std::string DevelopmentStatisticsItemBehaviour::GetText(const Statistics::IDiagnostics& diagnostics) {
    std::string text = "<align=\"center\"><b>" + diagnostics.Name() + "</b></align>\n";
    // A missing key and an empty one are treated alike: the line is left out.
    if (const auto key = diagnostics.SdkKey(); key && !key->empty()) {
        text += "<b>SdkKey:</b> " + PrintSdkKey(*key) + "\n";
    }
    const bool initialized = diagnostics.IsInitialized();
    text += std::string("<b>Initialized:</b> ") + (initialized ? "True" : "False");
    // The region appears only for an Amplitude service that is not initialized; for other services
    // the cast gives null.
    if (const auto* product = dynamic_cast<const Statistics::AmplitudeDiagnostics*>(&diagnostics);
        product && !initialized) {
        text += "\n<b>IP Based Region:</b> " + PrintRegion(product->GetIPBasedRegion());
    }
    return text;
}

// The diagnostics must not be null, as they are read right away.
void DevelopmentStatisticsItemBehaviour::Set(std::shared_ptr<const Statistics::IDiagnostics> diagnostics) {
    m_Diagnostics = std::move(diagnostics);
    if (m_Label) {
        m_Label->SetText(GetText(*m_Diagnostics));
    }
    if (m_Button) {
        m_Button->SetActive(m_Diagnostics->IsInitialized() && m_Diagnostics->IsLogsAvailable());
    }
}

void DevelopmentStatisticsItemBehaviour::OpenLog() {
    // These checks come before the indicator is shown, so leaving early cannot strand it on
    // screen. The diagnostics are null until Set has run.
    if (!m_Diagnostics || !m_Diagnostics->IsLogsAvailable() || !m_LogsReader) {
        return;
    }
    if (m_LoadIndicator) {
        m_LoadIndicator->Show(false);
    }
    StartRoutine(m_LogsReader->Read(
        m_Diagnostics, std::make_shared<DevelopmentLogsCollector>(m_ShareManager, m_LoadIndicator)));
}

void DevelopmentStatisticsInfoBehaviour::Start() {
    if (!m_List) {
        return;
    }
    float top = 0.0f;
    for (const auto& diagnostics : m_Diagnostics) {
        engine::GameObject* row = m_Factory->Create(RowPath, m_List);
        if (!row) {
            // One failure ends the list; rows made before it stay.
            engine::Log::Error("[Development] The services' row cannot be made");
            return;
        }
        // Rows stack downwards by their height: 0, -50, -100 and so on.
        row->GetRectTransform().SetAnchoredPosition({0.0f, -top});
        top += RowHeight;
        if (auto* item = row->GetComponent<DevelopmentStatisticsItemBehaviour>()) {
            item->Set(diagnostics);
        }
    }
}

void DevelopmentStatisticsLogBehaviour::ShareDevelopmentLog() {
    if (m_LoadIndicator) {
        m_LoadIndicator->Show(false);
    }
    auto indicator = m_LoadIndicator;
    const auto hide = [indicator](bool) {
        if (indicator) {
            indicator->Hide();
        }
    };
    // Without a share manager no callback would come, so the indicator is hidden here.
    if (!m_ShareManager) {
        hide(false);
        return;
    }
    // Without a log an empty text is shared, and the callback still hides the indicator.
    m_ShareManager->ShareText(m_Log ? m_Log->GetText() : std::string(), hide);
}

}  // namespace Development

#endif
