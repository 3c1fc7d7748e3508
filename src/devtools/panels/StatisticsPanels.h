/*
 * Declares the development panels for analytics services: a list, the rows it makes, and a button
 * handler that shares the development log. The list creates its rows from a prefab in Start and
 * passes each one its diagnostics through Set, while a row's own services arrive through its Init.
 * Services injected as optional may be null, and the methods test them before use. The widget
 * pointers are plain and not owned, and a null one skips the work that needs it.
 */
#pragma once

#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/services/IDiagnostics.h"
#include "devtools/diagnostics/DevelopmentLog.h"
#include "devtools/diagnostics/LogsReader.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "platform/share/IShareManager.h"
#include "shell/scene/loading/ILoadIndicator.h"

namespace Development {

// One analytics service's row: its name, masked key and state, and its device log to share.
class DevelopmentStatisticsItemBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<DevelopmentStatisticsItemBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Statistics::LogsReader>, di::Optional<platform::IShareManager>,
                            di::Optional<GameView::ILoadIndicator>>;
    // Runs before OpenLog can do anything: without a reader that method returns at once.
    void Init(di::Optional<Statistics::LogsReader> reader, di::Optional<platform::IShareManager> share,
              di::Optional<GameView::ILoadIndicator> loadIndicator) {
        m_LogsReader = std::move(reader);
        m_ShareManager = std::move(share);
        m_LoadIndicator = std::move(loadIndicator);
    }

    // Set with the row.
    engine::widgets::Text* m_Label = nullptr;
    // Set switches this on only for a service that is initialized and has logs to read.
    engine::GameObject* m_Button = nullptr;

    // Binds the row to a service and draws it once. The text does not follow later changes of
    // state; another call is needed to refresh it.
    void Set(std::shared_ptr<const Statistics::IDiagnostics> diagnostics);
    // Does nothing without diagnostics, available logs or a reader. Otherwise the read runs as a
    // routine, and the sharing follows when it finishes.
    void OpenLog();

    // Static and free of widgets, so the text can be checked without building a row.
    static std::string GetText(const Statistics::IDiagnostics& diagnostics);
    // "*****" and the key's last four characters; "*****" alone for four or fewer.
    static std::string PrintSdkKey(std::string_view key);
    // "???" for none; any region but "US" in red.
    static std::string PrintRegion(const std::optional<std::string>& region);

private:
    std::shared_ptr<Statistics::LogsReader> m_LogsReader;
    std::shared_ptr<platform::IShareManager> m_ShareManager;
    std::shared_ptr<GameView::ILoadIndicator> m_LoadIndicator;
    // Null until Set is called, which OpenLog allows for.
    std::shared_ptr<const Statistics::IDiagnostics> m_Diagnostics;
};

// A row per analytics service, in binding order.
class DevelopmentStatisticsInfoBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<DevelopmentStatisticsInfoBehaviour> {
public:
    // The prefab's root should carry DevelopmentStatisticsItemBehaviour: a row without it still
    // takes its place in the list but stays unfilled.
    static constexpr std::string_view RowPath = "Prefabs/DevelopmentStatisticsRow";
    // The distance from one row's anchored position to the next; the third row sits at -100.
    static constexpr float RowHeight = 50.0f;

    using Inject =
        di::Deps<std::vector<std::shared_ptr<Statistics::IDiagnostics>>, ProjectUtils::IGameObjectFactory>;
    // Needed before Start, which walks the diagnostics and calls the factory without testing it
    // for null.
    void Init(std::vector<std::shared_ptr<Statistics::IDiagnostics>> diagnostics,
              std::shared_ptr<ProjectUtils::IGameObjectFactory> factory) {
        m_Diagnostics = std::move(diagnostics);
        m_Factory = std::move(factory);
    }

    // Set with the screen.
    engine::GameObject* m_List = nullptr;

protected:
    // Builds the rows once, and does nothing when no list is set.
    void Start() override;

private:
    std::vector<std::shared_ptr<Statistics::IDiagnostics>> m_Diagnostics;
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
};

// Shares the development log of the analytics traffic.
class DevelopmentStatisticsLogBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<DevelopmentStatisticsLogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameView::ILoadIndicator>, di::Optional<platform::IShareManager>,
                            di::Optional<Statistics::DevelopmentLog>>;
    // Each of the three may be absent, and the parameters follow the order of the Inject list
    // above.
    void Init(di::Optional<GameView::ILoadIndicator> loadIndicator,
              di::Optional<platform::IShareManager> share, di::Optional<Statistics::DevelopmentLog> log) {
        m_LoadIndicator = std::move(loadIndicator);
        m_ShareManager = std::move(share);
        m_Log = std::move(log);
    }

    // Shows the indicator, then shares the log's current text; the indicator goes away once
    // sharing reports back, whatever the result.
    void ShareDevelopmentLog();

private:
    std::shared_ptr<GameView::ILoadIndicator> m_LoadIndicator;
    std::shared_ptr<platform::IShareManager> m_ShareManager;
    // Const, because this panel only reads the log's text.
    std::shared_ptr<const Statistics::DevelopmentLog> m_Log;
};

}  // namespace Development

#endif
