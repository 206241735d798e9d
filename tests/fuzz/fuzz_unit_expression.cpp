// Arbitrary bytes as a unit expression, and as a conversion between two of them (split at the
// first line end): reading and answering end in a result or in one of the program's errors, never
// in a crash or another exception, and a unit read is written with a text of its own.

#include "app/AlgebraAnswer.h"
#include "app/ConversionModules.h"
#include "names/UnitExpression.h"
#include "platform/Exception.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const menzar::TConversionModules modules;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t end = text.find('\n');
    const std::string_view from = text.substr(0, end);
    const std::optional<std::string_view> to =
        end == std::string_view::npos ? std::nullopt : std::optional(text.substr(end + 1));
    try {
        if (menzar::ReadUnitExpression(from).Unit.Text.empty()) std::abort();
    } catch (const menzar::Exception&) {
    }
    try {
        menzar::AnswerByAlgebra("1", 1, from, to, 6);
    } catch (const menzar::Exception&) {
    }
    return 0;
}
