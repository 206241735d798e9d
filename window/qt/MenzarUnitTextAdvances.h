#pragma once
// How far a line of text advances in one font, as the sum of its characters' advances, each
// character measured once: a small fraction of the cost of laying out the line, and the same
// width but for kerning between characters.

#include <QFontMetricsF>
#include <QHash>
#include <QStringView>

#include <array>

namespace menzar {

class TTextAdvances {
public:
    explicit TTextAdvances(const QFont& font);

    qreal Of(QStringView text);

private:
    qreal OfCharacter(char32_t character);

    QFontMetricsF metrics_;
    // The ASCII characters by code, negative until measured; the others by code point.
    std::array<qreal, 128> ascii_;
    QHash<char32_t, qreal> others_;
};

} // namespace menzar
