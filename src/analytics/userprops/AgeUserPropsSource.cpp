/*
 * Reads the life time and writes the two age properties into the map it is handed, replacing
 * entries of the same name.
 */
#include "analytics/userprops/AgeUserPropsSource.h"

#include <stdexcept>

namespace Statistics {

AgeUserPropsSource::AgeUserPropsSource(std::shared_ptr<GameCore::LifeTime> lifeTime)
    : m_LifeTime(std::move(lifeTime)) {
    if (!m_LifeTime) {
        throw std::invalid_argument("AgeUserPropsSource: the life time is required");
    }
}

std::pair<std::uint32_t, std::uint32_t> AgeUserPropsSource::Current() const {
    // At age 20 with 50 years left this gives 20 and 70.
    return {m_LifeTime->Age(), m_LifeTime->Age() + m_LifeTime->YearsLeft()};
}

void AgeUserPropsSource::GetUserProps(UserProps& props) {
    const auto [age, maxAge] = Current();
    props.InsertOrAssign(AgeProperty, age);
    props.InsertOrAssign(MaxAgeProperty, maxAge);
}

}  // namespace Statistics
