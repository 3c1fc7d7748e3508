#include "analytics/publisher/AnalyticsBuilder.h"

#include <atomic>

#include "analytics/publisher/AnalyticController.h"

namespace Common::BrimbleAnalytics {
namespace {

std::atomic<AnalyticsBuilder*> Instance{nullptr};

}  // namespace

AnalyticsBuilder::AnalyticsBuilder(AnalyticController& analyticController)
    : m_Controller(analyticController) {
    Instance = this;
}

AnalyticsBuilder::~AnalyticsBuilder() {
    AnalyticsBuilder* self = this;
    Instance.compare_exchange_strong(self, nullptr);
}

AnalyticsBuilder* AnalyticsBuilder::Prepare() {
    return Instance;
}

AnalyticsEvent AnalyticsBuilder::Key(std::string_view eventKey) {
    return AnalyticsEvent(m_Controller, eventKey);
}

void AnalyticsBuilder::SetUserProperty(std::string_view key, std::string value) {
    m_Controller.SetUserProperty(key, std::move(value));
}

void AnalyticsBuilder::RemoveUserProperty(std::string_view key) {
    m_Controller.RemoveUserProperty(key);
}

}  // namespace Common::BrimbleAnalytics
