#pragma once
// The lines of batch mode's standard input, read as bytes in pieces: a line may hold any byte,
// NUL included, and however long it is, no more than MaxLineBytes of it are kept. Which of them
// are queries, and which cannot be read as text.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace menzar {

// The longest line a batch answers; a longer one is an error line.
inline constexpr std::size_t MaxLineBytes = 64 * 1024;

struct TInputLine {
    std::string Text;     // without its "\n" or "\r\n"; only its start when TooLong
    bool TooLong = false; // longer than MaxLineBytes: the rest of it was read and left out
};

// Reads pieces of the input into the buffer it is given: the count of bytes read, 0 at the end.
using TReadInput = std::function<std::size_t(std::span<char>)>;

class TInputLines {
public:
    explicit TInputLines(TReadInput read);

    // The next line; false at the end of the input. The last line needs no line end; an input
    // that ends with "\n" has no empty line after it.
    bool Next(TInputLine& line);

private:
    // Reads the next piece of the input; false at its end.
    bool Refill();
    // Appends what fits below the cap, and notes whether anything was left out.
    void Keep(TInputLine& line, std::span<const char> piece);

    TReadInput read_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // the unread bytes of the buffer: [begin_, end_)
    std::size_t end_ = 0;
};

// Whether the line asks nothing: it is blank (spaces and tabs only, and no longer than the cap),
// or a comment, whose first character but blanks is "#".
bool IsBlankOrComment(const TInputLine& line);

// Raises ECommandError for a line that is no text to read, naming its first fault: "line too
// long", "NUL at byte 7", "not UTF-8 at byte 4" (bytes counted from 1).
void CheckLineText(const TInputLine& line);

} // namespace menzar
