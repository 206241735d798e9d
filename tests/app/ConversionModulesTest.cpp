#include "app/ConversionModules.h"

#include "catalogues/EverydayConvs.h"
#include "registry/ConvUtils.h"

#include <gtest/gtest.h>

namespace menzar {
namespace {

// The everyday catalogue is turned on only on request; when it was, the modules end it before the
// engineering catalogue it adds units to, so a later start has it off and can turn it on again.
TEST(ConversionModules, EndTheEverydayCatalogueFirstWhenItWasTurnedOn) {
    for (int run = 0; run < 2; ++run) {
        const TConversionModules modules;
        EXPECT_EQ(ListFamilies().size(), 20u);
        EXPECT_FALSE(EverydayCatalogueRegistered());
        RegisterEverydayCatalogue();
        EXPECT_EQ(ListFamilies().size(), 24u);
    }
    EXPECT_FALSE(EverydayCatalogueRegistered());
}

} // namespace
} // namespace menzar
