#include "platform/StandardStreams.h"

#include "platform/Exception.h"
#include "platform/Utf8.h"
#include "platform/windows/Utf16.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <memory>

namespace menzar {
namespace {

// The system's description of an error code, without its line end.
std::string SystemMessage(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owned(text, &LocalFree);
    std::wstring message(text != nullptr ? text : L"", length);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L'.' || message.back() == L' '))
        message.pop_back();
    return message.empty() ? "error " + std::to_string(code) : Utf8(message);
}

// Writes the text on the handle: UTF-16 to a console, the UTF-8 bytes to anything else (the
// system keeps no buffer of its own to flush). The system's error code when it was refused, 0
// when all of it was written.
DWORD Write(HANDLE stream, std::string_view text) {
    if (text.empty()) return 0;
    if (DWORD mode = 0; GetConsoleMode(stream, &mode)) {
        const std::wstring wide = Utf16(text);
        for (std::size_t done = 0; done < wide.size();) {
            DWORD written = 0;
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
            if (!WriteConsoleW(stream, wide.data() + done, chunk, &written, nullptr) ||
                written == 0)
                return GetLastError();
            done += written;
        }
        return 0;
    }
    for (std::size_t done = 0; done < text.size();) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 1 << 20));
        if (!WriteFile(stream, text.data() + done, chunk, &written, nullptr) || written == 0)
            return GetLastError();
        done += written;
    }
    return 0;
}

} // namespace

std::vector<std::string> CommandArguments(int, char*[]) {
    int count = 0;
    const std::unique_ptr<wchar_t*, decltype(&LocalFree)> words(
        CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    if (words == nullptr)
        throw Exception("cannot read the command line: " + SystemMessage(GetLastError()));
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(Utf8(words.get()[i]));
        // Kept as its pattern, the only bytes Utf8 makes that are not UTF-8.
        if (FirstNonUtf8Byte(arguments.back()) != std::string::npos)
            throw Exception("lone surrogate in argument '" + arguments.back() + "'");
    }
    return arguments;
}

std::size_t ReadStandardInput(std::span<char> buffer) {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == nullptr || input == INVALID_HANDLE_VALUE) return 0; // started without one
    DWORD read = 0;
    const auto size = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), 1 << 20));
    if (ReadFile(input, buffer.data(), size, &read, nullptr)) return read;
    const DWORD error = GetLastError();
    if (error == ERROR_BROKEN_PIPE) return 0; // the writing end is closed: the input ended
    throw Exception("read error: " + SystemMessage(error));
}

void WriteStandardOutput(std::string_view text) {
    if (const DWORD error = Write(GetStdHandle(STD_OUTPUT_HANDLE), text); error != 0)
        throw Exception("write error: " + SystemMessage(error));
}

void WriteStandardError(std::string_view text) noexcept {
    Write(GetStdHandle(STD_ERROR_HANDLE), text);
}

} // namespace menzar
