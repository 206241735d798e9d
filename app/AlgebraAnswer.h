#pragma once
// A query answered by the unit algebra: every query that no family's line answers, because FROM or
// TO is a unit expression ("g/cm³") or because its names meet only through their dimension ("J"
// and "N·m"). The answer comes from the units' exact definitions, rounded once, and is written
// with the units as typed: "1 g/cm³ = 62.428 lb/ft³". The command line, Find and the desktop
// search answer such queries here.

#include "names/Query.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace menzar {

// One result, written as a family's result line is: "62.428 lb/ft³".
struct TAlgebraResult {
    std::string Text;
    double Value = 0;
    std::string Unit;
};

struct TAlgebraAnswer {
    std::string From; // FROM as the answer writes it ("kg·m⁻³" as "kg/m³")
    // The amount as the sentences without TO write it: the VALUE and FROM as the answer writes
    // it ("2 g/cm³"), or an amount as typed ("5 ft 10 in").
    std::string Amount;
    // TO's result; without TO, one per unit that a family holds of FROM's dimension, in table
    // order, or the one in FROM's coherent SI unit when no family holds it ("2 m·s").
    std::vector<TAlgebraResult> Results;
    // With TO: "1 g/cm³ = 62.428 lb/ft³", and what the conversion took as read: " (one revolution
    // counted as one cycle)", " (°C as a temperature difference)", " (°C and °F as temperature
    // differences)".
    std::optional<std::string> Sentence;
    // The units, as written, whose family's line shows a rounded trade value instead.
    std::vector<std::string> CatalogueDiffers;
};

// `amount` (names/AmountReading.h), summed exactly, into `to` or into the units of its dimension,
// with `digits` significant digits. FROM is the unit of its first part, and the sentence writes
// a mixed amount as typed: "5 ft 10 in = 1.778 m". A TO of several units ("ft+in", "ft;in") gives
// a mixed result (app/MixedResult.h): "1.8 m = 5 ft 10.8661 in", whose Value is the amount in the
// last unit and whose Unit is "ft+in". Raises the errors of ReadUnitExpression and InFirstUnit,
// algebra::EDimensionError for two units of different dimensions ("cannot convert kg/m³
// (mass/volume) to W (power)") and EOverflow for a result beyond the doubles.
TAlgebraAnswer AnswerByAlgebra(const TAmount& amount, std::optional<std::string_view> to,
                               int digits);

// The amount `value` (written `valueText`) in `from`.
TAlgebraAnswer AnswerByAlgebra(std::string_view valueText, double value, std::string_view from,
                               std::optional<std::string_view> to, int digits);

// The algebra's answer to a query that no family's line answers: FROM or TO is a name of no
// family that the algebra reads ("g/cm³", "eV"), or two names meet only through their dimension
// ("J" and "N·m"). Nothing where a family's line answers (or would, with the everyday catalogue
// registered), where the algebra cannot, and where the VALUE (1 when the query names none) is no
// double.
std::optional<TAlgebraAnswer> AnswerOutsideFamilies(const TQueryText& query, int digits);

// Each result of the query's answer as a sentence: the answer's own with TO, else
// "1 g/cm³ = 1000 kg/m³" for each unit it lists.
std::vector<std::string> AnswerSentences(const TAlgebraAnswer& answer);

} // namespace menzar
