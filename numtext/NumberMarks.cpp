// The process-wide number marks: the user's regional settings until start-up fixes them.

#include "numtext/NumberText.h"

#include "platform/RegionalSettings.h"

namespace menzar {
namespace {

constexpr TNumberMarks kFixedMarks{'.', ',', false};

// A mark the settings give is taken when it is one printable ASCII character that cannot be read
// as part of a number; a multi-byte or missing mark falls back to the fixed one.
bool Usable(const std::string& mark, bool blankAllowed) {
    if (mark.size() != 1) return false;
    const auto c = static_cast<unsigned char>(mark[0]);
    if (c == ' ') return blankAllowed;
    return c > ' ' && c < 0x7F && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != 'e' &&
           c != 'E';
}

TNumberMarks RegionalMarks() {
    TNumberMarks marks{kFixedMarks.DecimalMark, kFixedMarks.GroupMark, true};
    const TRegionalNumberMarks regional = UserNumberMarks();
    if (Usable(regional.Decimal, false)) marks.DecimalMark = regional.Decimal[0];
    if (Usable(regional.Group, true)) marks.GroupMark = regional.Group[0];
    return marks;
}

} // namespace

TNumberMarks& NumberMarks() {
    static TNumberMarks marks = RegionalMarks();
    return marks;
}

void FixNumberMarks() {
    NumberMarks() = kFixedMarks;
}

} // namespace menzar
