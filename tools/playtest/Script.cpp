/*
 * Reads a script line by line: cuts off the comment, takes the command's name, splits what follows
 * into words and puts the command into the innermost open repeat. Words stay text at this stage,
 * and ParseWord gives them their JSON type later. Lines are numbered from 1 for commands and
 * errors; 0 marks a missing end, which belongs to no single line.
 */
#include "Script.h"

#include <sstream>

namespace fortsack::playtest {

namespace {

// A JSON value may hold blanks, so a word that opens a bracket or a quote runs until it closes.
std::vector<std::string> SplitWords(const std::string& text, int line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        int depth = 0;
        bool quoted = false;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (quoted) {
                // Skips the escaped character, so that \" inside a string doesn't close it.
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    quoted = false;
            } else if (c == '"') {
                quoted = true;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if (c == ']' || c == '}') {
                --depth;
            } else if (depth == 0 && std::isspace(static_cast<unsigned char>(c))) {
                break;
            }
        }
        // Brackets are counted without regard to their kind, so [1} gets through as one word and
        // ParseWord makes it a string.
        if (quoted || depth != 0)
            throw ScriptError(line, "unclosed value: " + text.substr(start));
        words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Only a # outside quotes starts a comment: "a#1" # note keeps "a#1". It runs before a command's
// name is known, so an unquoted # also ends the text of type.
std::string StripComment(const std::string& line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && quoted)
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == '#' && !quoted)
            return line.substr(0, i);
    }
    return line;
}

} // namespace

Json ParseWord(const std::string& word) {
    const Json parsed = Json::parse(word, nullptr, false);
    // With exceptions off, text that isn't JSON comes back discarded: 12 becomes a number, while
    // zh and "12" become strings.
    return parsed.is_discarded() ? Json(word) : parsed;
}

std::vector<Command> ParseScript(const std::string& text) {
    // The lists being filled, innermost last. These pointers stay valid because only the innermost
    // list grows, so no outer one can reallocate while a body inside it is open.
    std::vector<std::vector<Command>*> open;
    std::vector<Command> top;
    std::vector<Command*> repeats;
    open.push_back(&top);

    std::istringstream lines(text);
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        const std::string line = StripComment(raw);
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            continue;
        const std::size_t nameEnd = line.find_first_of(" \t\r", first);
        Command command;
        command.line = number;
        command.name = line.substr(first, nameEnd - first);
        if (nameEnd != std::string::npos) {
            command.rest = line.substr(line.find_first_not_of(" \t", nameEnd) == std::string::npos
                                           ? line.size()
                                           : line.find_first_not_of(" \t", nameEnd));
            while (!command.rest.empty() && (command.rest.back() == '\r' || command.rest.back() == ' '))
                command.rest.pop_back();
        }
        // Text for type may hold a lone quote or bracket, which SplitWords would refuse as
        // unclosed.
        if (command.name != "type")
            command.words = SplitWords(command.rest, number);

        if (command.name == "end") {
            if (open.size() == 1)
                throw ScriptError(number, "an end without a repeat");
            open.pop_back();
            continue;
        }
        if (command.name == "repeat") {
            if (command.words.size() != 1)
                throw ScriptError(number, "repeat takes a count");
            try {
                command.count = std::stoi(command.words[0]);
            } catch (const std::exception&) {
                throw ScriptError(number, "repeat takes a count, not " + command.words[0]);
            }
            if (command.count < 0)
                throw ScriptError(number, "a repeat can't count below zero");
            open.back()->push_back(std::move(command));
            // Points into the stored command, so it must come after the move: the local one is
            // gone by the next line.
            open.push_back(&open.back()->back().body);
            continue;
        }
        open.back()->push_back(std::move(command));
    }
    if (open.size() != 1)
        throw ScriptError(0, "a repeat has no end");
    return top;
}

} // namespace fortsack::playtest
