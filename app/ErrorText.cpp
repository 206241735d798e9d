#include "app/ErrorText.h"

namespace menzar {

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // Byte-wise, as the message is stored: the last byte of a multi-byte character is above '.'.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') text += '.';
    return text;
}

} // namespace menzar
