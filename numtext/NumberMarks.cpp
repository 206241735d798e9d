// The process-wide number marks: the user's regional settings until start-up fixes them.

#include "numtext/NumberText.h"

#include <exception>
#include <locale>

namespace menzar {
namespace {

constexpr TNumberMarks kFixedMarks{'.', ',', false};

// A mark the settings give is taken when it is one printable ASCII character that cannot be read
// as part of a number; a multi-byte or missing mark falls back to the fixed one.
bool Usable(char mark, bool blankAllowed) {
    const auto c = static_cast<unsigned char>(mark);
    if (c == ' ') return blankAllowed;
    return c > ' ' && c < 0x7F && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != 'e' &&
           c != 'E';
}

TNumberMarks RegionalMarks() {
    TNumberMarks marks{kFixedMarks.DecimalMark, kFixedMarks.GroupMark, true};
    try {
        const std::locale regional("");
        const auto& punctuation = std::use_facet<std::numpunct<char>>(regional);
        if (Usable(punctuation.decimal_point(), false))
            marks.DecimalMark = punctuation.decimal_point();
        if (Usable(punctuation.thousands_sep(), true))
            marks.GroupMark = punctuation.thousands_sep();
    } catch (const std::exception&) {
        // Unknown or missing regional settings: the fixed marks serve.
    }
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
