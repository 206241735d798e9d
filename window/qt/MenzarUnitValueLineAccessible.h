#pragma once
// What assistive technology reads of the value box. Qt reads no text of a line edit that echoes
// nothing, which the box does for a huge text; this reading gives such a text as its first and
// last characters with its length ("1234…6789 (5,000,000 characters)", the length as the box's
// locale writes numbers), and any other text whole, as its value and through the text interface.

namespace menzar {

// The characters of a huge text read from each of its ends.
inline constexpr int HugeValueSpokenEnd = 10;

// Makes every value box read as above; installed once, before the first box is read.
void InstallValueLineAccessible();

} // namespace menzar
