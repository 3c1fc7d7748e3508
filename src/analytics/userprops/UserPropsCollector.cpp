/*
 * Merges the properties of all sources into one set, in source order, and drives their reported
 * marks.
 */
#include "analytics/userprops/UserPropsCollector.h"

namespace Statistics {

UserPropsCollector::UserPropsCollector(std::vector<std::shared_ptr<IUserPropsSource>> sources)
    : m_Sources(std::move(sources)) {}

void UserPropsCollector::Reset() {
    for (const auto& source : m_Sources) {
        source->Reset();
    }
}

UserProps UserPropsCollector::GetChangedProps() {
    UserProps props;
    for (const auto& source : m_Sources) {
        if (source->WasChanged()) {
            source->GetUserProps(props);
            // Marked on collection, not on delivery: the caller has to send the result, since the
            // next call leaves unchanged values out.
            source->MarkAsReported();
        }
    }
    return props;
}

UserProps UserPropsCollector::GetAllProps() {
    UserProps props;
    for (const auto& source : m_Sources) {
        source->GetUserProps(props);
    }
    return props;
}

}  // namespace Statistics
