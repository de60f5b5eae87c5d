#pragma once

#include "engine/core/Log.h"

#include <boost/describe/enum.hpp>
#include <fmt/format.h>

#include <concepts>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace fortsack {

BOOST_DEFINE_ENUM_CLASS(GameLogLevel, Info, Warning, Error, Disabled)

/// The game's levelled log: each line may carry a tag, written in square brackets before the text. It
/// filters by its own level and then writes to the engine's log, which has its own on-off switch.
class GameLog {
public:
    /// Start-up: everything from Info on is written.
    static void Initialize() { _logLevel = GameLogLevel::Info; }
    static void SetLogLevel(GameLogLevel level) { _logLevel = level; }
    static GameLogLevel LogLevel() { return _logLevel; }

    template <class Message>
    static void Log(const Message& message) {
        if (_logLevel == GameLogLevel::Info)
            fortsack::Log::Info("{}", GetString(message));
    }
    template <class Message>
    static void Log(std::string_view tag, const Message& message) {
        if (_logLevel == GameLogLevel::Info)
            fortsack::Log::Info("{}{}", GetTagText(tag), GetString(message));
    }

    template <class Message>
    static void LogWarning(const Message& message) {
        if (_logLevel < GameLogLevel::Error)
            fortsack::Log::Warning("{}", GetString(message));
    }
    template <class Message>
    static void LogWarning(std::string_view tag, const Message& message) {
        if (_logLevel < GameLogLevel::Error)
            fortsack::Log::Warning("{}{}", GetTagText(tag), GetString(message));
    }

    template <class Message>
    static void LogError(const Message& message) {
        if (_logLevel < GameLogLevel::Disabled)
            fortsack::Log::Error("{}", GetString(message));
    }
    template <class Message>
    static void LogError(std::string_view tag, const Message& message) {
        if (_logLevel < GameLogLevel::Disabled)
            fortsack::Log::Error("{}{}", GetTagText(tag), GetString(message));
    }

    /// Reports the exception as a fault, which every test treats as a failure.
    static void LogException(const std::exception& error);

    static std::string GetTagText(std::string_view tag) { return "[" + std::string(tag) + "] "; }

    /// The text of a message: "Null" for a null pointer or an empty optional; numbers without the locale.
    template <class Message>
    static std::string GetString(const Message& message) {
        if constexpr (std::same_as<Message, std::nullptr_t>) {
            return "Null";
        } else if constexpr (std::is_convertible_v<const Message&, std::string_view>) {
            if constexpr (std::is_pointer_v<Message>)
                if (!message)
                    return "Null";
            return std::string(std::string_view(message));
        } else if constexpr (std::is_pointer_v<Message>) {
            return message ? GetString(*message) : "Null";
        } else {
            return fmt::format("{}", message);
        }
    }
    template <class Message>
    static std::string GetString(const std::optional<Message>& message) {
        return message ? GetString(*message) : "Null";
    }

    /// The text as it is: the log has no colours.
    static std::string GetColoredText(std::string_view /*colour*/, std::string_view text) {
        return std::string(text);
    }

private:
    static inline GameLogLevel _logLevel = GameLogLevel::Info;
};

} // namespace fortsack
