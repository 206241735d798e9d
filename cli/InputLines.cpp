/*
 * Cuts a stream of bytes into lines with bounded memory per line, then judges each line. Next
 * looks for a line end in the buffer, passes the bytes before it to Keep and calls Refill when the
 * buffer runs dry, so a line may span several pieces and a piece may hold several lines.
 */
#include "cli/InputLines.h"

#include "cli/CommandError.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace menzar {
namespace {

constexpr std::size_t PieceBytes = 64 * 1024;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

TInputLines::TInputLines(TReadInput read) : read_(std::move(read)), buffer_(PieceBytes) {}

bool TInputLines::Next(TInputLine& line) {
    line.Text.clear();
    line.TooLong = false;
    bool started = false;
    bool ended = false; // by "\n"
    while (!ended && (begin_ != end_ || Refill())) {
        started = true;
        const auto first = buffer_.begin() + static_cast<std::ptrdiff_t>(begin_);
        const auto last = buffer_.begin() + static_cast<std::ptrdiff_t>(end_);
        const auto lineEnd = std::find(first, last, '\n');
        Keep(line, {first, lineEnd});
        ended = lineEnd != last;
        // Bytes beyond the cap are consumed too, so the next call starts at the next line and not
        // inside this one.
        begin_ = static_cast<std::size_t>(lineEnd - buffer_.begin()) + (ended ? 1 : 0);
    }
    // With nothing left out, a "\r" kept beyond the cap can only be the one of "\r\n".
    if (ended && !line.TooLong && !line.Text.empty() && line.Text.back() == '\r')
        line.Text.pop_back();
    // Tested after the "\r" is gone: 65536 bytes and "\r\n" keep 65537, drop one and fit.
    line.TooLong = line.TooLong || line.Text.size() > MaxLineBytes;
    return started;
}

bool TInputLines::Refill() {
    begin_ = 0;
    end_ = read_(buffer_);
    return end_ != 0;
}

void TInputLines::Keep(TInputLine& line, std::span<const char> piece) {
    // One byte beyond the cap: a longer line is told by it, or it is the "\r" of "\r\n".
    const std::size_t room = MaxLineBytes + 1 - line.Text.size();
    line.Text.append(piece.data(), std::min(room, piece.size()));
    if (piece.size() > room) line.TooLong = true;
}

bool IsBlankOrComment(const TInputLine& line) {
    const auto first = std::ranges::find_if_not(line.Text, IsBlank);
    // Blanks at the start of a cut line say nothing of the rest, so it is left for CheckLineText
    // to report.
    return first == line.Text.end() ? !line.TooLong : *first == '#';
}

void CheckLineText(const TInputLine& line) {
    if (line.TooLong) throw ECommandError("line too long");
    const std::size_t nul = line.Text.find('\0');
    const std::size_t notUtf8 = FirstNonUtf8Byte(line.Text);
    const auto fault = [](std::string_view what, std::size_t at) {
        return ECommandError(std::string(what) + " at byte " + std::to_string(at + 1));
    };
    // npos is the largest value, so a fault that is absent never comes first.
    if (nul < notUtf8) throw fault("NUL", nul);
    if (notUtf8 != std::string::npos) throw fault("not UTF-8", notUtf8);
}

} // namespace menzar
