/*
 * Checks against a mocked opener that OpenStore passes the address on unchanged, and that an empty
 * address never reaches the opener.
 */
#include "values/OpenAppStoreManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ProjectUtils {
namespace {

class FakeUrlOpener : public IUrlOpener {
public:
    MOCK_METHOD(bool, Open, (std::string_view url), (override));
};

TEST(OpenAppStoreManagerTest, OpensTheStorePage) {
    auto opener = std::make_shared<FakeUrlOpener>();
    // Two calls are expected because the manager keeps its address and opens it again on each
    // OpenStore.
    EXPECT_CALL(*opener, Open(std::string_view("https://store.example/details?id=com.kelvashor.life")))
        .Times(2)
        .WillRepeatedly(testing::Return(true));
    OpenAppStoreManager manager(opener, "https://store.example/details?id=com.kelvashor.life");
    manager.OpenStore();
    manager.OpenStore();
}

TEST(OpenAppStoreManagerTest, WithoutAnAddressDoesNothing) {
    auto opener = std::make_shared<FakeUrlOpener>();
    // The opener is a valid one here, so only the empty address can hold the call back.
    EXPECT_CALL(*opener, Open(testing::_)).Times(0);
    OpenAppStoreManager manager(opener, "");
    manager.OpenStore();
}

}  // namespace
}  // namespace ProjectUtils
