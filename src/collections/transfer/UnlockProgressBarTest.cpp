#include "collections/transfer/UnlockProgressBarBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace GameCollection {
namespace {

TEST(UnlockProgressBarTest, TheWidthRunsFromTheMinimumToTheParentAndAHalfGoesToTheEvenPoint) {
    struct Case {
        float Progress;
        float Width;
    };
    // A bar of 10 to 110 points.
    const Case cases[] = {
        {0.0f, 10.0f},   {1.0f, 110.0f}, {0.125f, 22.0f},
        {0.135f, 24.0f}, {0.5f, 60.0f},  {-1.0f, 10.0f},
        {2.0f, 110.0f},  {0.13f, 23.0f}, {std::numeric_limits<float>::quiet_NaN(), 10.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CarsCollectionUnlockProgressBarBehaviour::BarWidth(c.Progress, 110.0f, 10.0f),
                        c.Width)
            << c.Progress;
    }
}

}  // namespace
}  // namespace GameCollection
