#include "app/ErrorText.h"

#include "app/SettingsStore.h"

namespace menzar {

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // Byte-wise, as the message is stored: the last byte of a multi-byte character is above '.'.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') text += '.';
    return text;
}

std::string ErrorBoxText(const std::exception& error) {
    std::string text = ErrorBoxText(error.what());
    if (const auto* settings = dynamic_cast<const ERegistryException*>(&error);
        settings != nullptr && !settings->Detail().empty())
        text += '\n' + settings->Detail();
    return text;
}

} // namespace menzar
