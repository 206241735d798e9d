// Arbitrary bytes typed into the desktop's search, and arbitrary bytes sent back as a result id:
// neither raises, every answer's id names that same answer again, and an id is answered only when
// it is exactly the id of the answer it names (the service issues no other form).

#include "app/ConversionModules.h"
#include "app/SearchAnswers.h"
#include "catalogues/EverydayConvs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// The search service's own start: the modules, the everyday units answering from the start.
struct TRunningModules {
    TRunningModules() { menzar::RegisterEverydayCatalogue(); }
    menzar::TConversionModules Modules;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TRunningModules running;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const menzar::TSearchAnswer& answer : menzar::SearchAnswers(text)) {
        const std::optional<menzar::TSearchAnswer> again = menzar::AnswerWithId(answer.Id);
        if (!again || again->Sentence != answer.Sentence || again->Title != answer.Title ||
            again->Description != answer.Description)
            std::abort();
    }
    if (const std::optional<menzar::TSearchAnswer> named = menzar::AnswerWithId(text))
        if (named->Id != text) std::abort();
    return 0;
}
