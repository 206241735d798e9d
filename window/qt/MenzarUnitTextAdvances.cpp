/*
 * Sums a text's advance character by character, looking each one up in an array for ASCII or a
 * hash for the rest and asking the font metrics only on the first meeting.
 */
#include "window/qt/MenzarUnitTextAdvances.h"

#include <QString>

namespace menzar {

TTextAdvances::TTextAdvances(const QFont& font) : metrics_(font) {
    ascii_.fill(-1);
}

qreal TTextAdvances::Of(QStringView text) {
    qreal advance = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar unit = text[at];
        // A surrogate pair is measured as one character, and the index moves past its second half;
        // an unpaired half is measured alone.
        if (unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            advance += OfCharacter(QChar::surrogateToUcs4(unit, text[++at]));
        else
            advance += OfCharacter(unit.unicode());
    }
    return advance;
}

qreal TTextAdvances::OfCharacter(char32_t character) {
    if (character < ascii_.size()) {
        qreal& known = ascii_[character];
        if (known < 0) known = metrics_.horizontalAdvance(QChar(character));
        return known;
    }
    const auto known = others_.constFind(character);
    if (known != others_.cend()) return *known;
    return others_[character] = metrics_.horizontalAdvance(QString::fromUcs4(&character, 1));
}

} // namespace menzar
