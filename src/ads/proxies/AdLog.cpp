/*
 * Builds the ad code's log lines and passes them to the engine's log while the switch is on. Debug
 * lines go through Format, which joins file, member, tag and text and wraps the whole in a
 * colour's markup; error lines are joined in E itself and get no markup. Init sets the one shared
 * switch, which starts off, so lines written before it are dropped.
 */
#include "ads/proxies/AdLog.h"

#include "engine/core/Log.h"

#include <array>

namespace fortsack::vexa {

namespace {

// One format for each colour; the ninth belongs to none.
constexpr std::array<std::string_view, 9> m_colorS = {"{0}",
                                                      "<color=#ff0000>{0}</color>",
                                                      "<color=#ffff00ff>{0}</color>",
                                                      "<color=#008000ff>{0}</color>",
                                                      "<color=#0000ffff>{0}</color>",
                                                      "<color=#add8e6ff>{0}</color>",
                                                      "<color=#800080ff>{0}</color>",
                                                      "<color=#c0c0c0ff>{0}</color>",
                                                      "{0}"};

// Replaces just the first {0}, so a {0} inside the text stays as it is; a format without one comes
// back unchanged.
std::string Fill(std::string_view format, std::string_view text) {
    std::string line(format);
    if (const std::size_t at = line.find("{0}"); at != std::string::npos)
        line.replace(at, 3, text);
    return line;
}

// "src/ads/Foo.cpp" gives "Foo.cpp"; a path without a slash is kept whole.
std::string FileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

void Log::Init(bool logFlg) {
    _logFlg = logFlg;
    // Qualified, since plain Log means this class here.
    fortsack::Log::SetEnabled(logFlg);
}

std::string Log::MemberName(std::string_view signature) {
    const std::size_t open = signature.find('(');
    std::string_view head = signature.substr(0, open);
    const std::size_t colons = head.rfind("::");
    if (colons != std::string_view::npos)
        head.remove_prefix(colons + 2);
    // Needed for free functions: "std::string Fill(int)" is "string Fill" after the cut at the
    // last "::", and this cut leaves "Fill".
    if (const std::size_t space = head.rfind(' '); space != std::string_view::npos)
        head.remove_prefix(space + 1);
    return std::string(head);
}

std::string Log::Format(std::string_view log, Color color, std::string_view path, std::string_view name) {
    const std::string text = "[" + FileName(path) + "_" + std::string(name) +
                             "]:" + std::string(quillonVexaTag) + std::string(log);
    // The colour's value is the index, so m_colorS must keep the enum's order; at() throws for a
    // value past 8.
    return Fill(m_colorS.at(static_cast<std::size_t>(color)), text);
}

void Log::D(std::string_view log, Color color, std::source_location where) {
    if (!_logFlg)
        return;
    fortsack::Log::Write(LogLevel::Info,
                         Format(log, color, where.file_name(), MemberName(where.function_name())));
}

void Log::DFor(std::string_view log, std::string_view member, std::source_location where) {
    if (!_logFlg)
        return;
    fortsack::Log::Write(LogLevel::Info, Format(log, Color::none, where.file_name(), member));
}

void Log::E(std::string_view log, std::source_location where) {
    if (!_logFlg)
        return;
    const std::string_view path = where.file_name();
    const std::string name = MemberName(where.function_name());
    // Without a path the file part is empty and the line starts with "Error!!! [_Bar]:" for a
    // member Bar.
    const std::string text =
        path.empty()
            ? "Error!!! [_" + name + "]:" + std::string(quillonVexaTag) + std::string(log)
            : "[" + FileName(path) + "_" + name + "]:" + std::string(quillonVexaTag) + std::string(log);
    fortsack::Log::Write(LogLevel::Error, text);
}

} // namespace fortsack::vexa
