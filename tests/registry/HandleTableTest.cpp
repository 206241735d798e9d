/*
 * Fills one handle table past each growth step, then empties it, checking the length along the
 * way.
 */
#include "registry/HandleTable.h"

#include <gtest/gtest.h>

namespace menzar {
namespace {

TEST(HandleTable, GrowsToTheNewHandlePlus16AndKeepsItsLength) {
    HandleTable<TConvFamilyInfo> table;
    EXPECT_EQ(table.Length(), 0u);
    // Handle 16 still fits a length of 17; handle 17 is the first past its end, so the length
    // becomes 17 + 16 = 33.
    const std::pair<TConvFamily, std::size_t> lengthAfter[] = {
        {1, 17}, {16, 17}, {17, 33}, {32, 33}, {33, 49}};
    TConvFamily handle = 0;
    for (const auto& [last, length] : lengthAfter) {
        while (handle < last) {
            handle = table.NextHandle("full");
            auto record = std::make_unique<TConvFamilyInfo>("F", handle);
            table.Store(record);
        }
        EXPECT_EQ(table.Length(), length) << "after handle " << last;
    }
    for (TConvFamily removed = 1; removed <= handle; ++removed)
        table.Remove(removed);
    EXPECT_EQ(table.Length(), 49u);
    EXPECT_EQ(table.At(33), nullptr);
    table.Clear();
    EXPECT_EQ(table.Length(), 0u);
    // Clear drops the slots but doesn't restart the numbering: 34 follows 33.
    EXPECT_EQ(table.NextHandle("full"), 34);
}

} // namespace
} // namespace menzar
