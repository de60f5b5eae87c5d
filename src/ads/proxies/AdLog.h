#pragma once

#include <atomic>
#include <source_location>
#include <string>
#include <string_view>

namespace fortsack::vexa {

/// The ad code's own log: tagged lines, each marked with the file and member that wrote it. Its switch,
/// set from the ad SDK's debug flag, also switches the engine's whole log, so that a player's game is
/// quiet. Any thread may write.
class Log {
public:
    /// The colours a debug line may take, in the console's rich-text markup.
    enum class Color { none, red, yellow, green, blue, lightblue, purple, silver };

    /// Put between the source marker and the message.
    static constexpr std::string_view quillonVexaTag = "    【QuillonVexaTag】：      ";

    /// Sets the switch of this log and of the engine's.
    static void Init(bool logFlg);
    static bool IsOn() { return _logFlg; }

    /// A debug line: "[file_member]:", the tag and the text, in the colour's format.
    static void D(std::string_view log, Color color = Color::none,
                  std::source_location where = std::source_location::current());
    /// A debug line for a member that isn't the caller's own, such as the callback a proxy dispatched.
    static void DFor(std::string_view log, std::string_view member,
                     std::source_location where = std::source_location::current());
    /// An error line, without colour.
    static void E(std::string_view log, std::source_location where = std::source_location::current());

    /// The line that `D` writes for a file path and member name (a missing path marks an error line).
    static std::string Format(std::string_view log, Color color, std::string_view path,
                              std::string_view name);
    /// The member's bare name from a compiler's function signature.
    static std::string MemberName(std::string_view signature);

private:
    static inline std::atomic<bool> _logFlg = false;
};

} // namespace fortsack::vexa
