#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace fortsack::playtest {

using Json = nlohmann::ordered_json;

/// One line of a script: a command and its words, each a JSON value or a bare word.
struct Command {
    int line = 0;
    std::string name;
    std::vector<std::string> words;
    /// What follows the command's name, as written; `type` takes it whole.
    std::string rest;
    /// For `repeat`: the commands up to its `end`.
    std::vector<Command> body;
    int count = 0;
};

/// A script that can't be run as written.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& problem)
        : std::runtime_error("line " + std::to_string(line) + ": " + problem) {}
};

/// Splits a script into commands and nests `repeat` blocks. Throws `ScriptError`.
std::vector<Command> ParseScript(const std::string& text);

/// A word as a JSON value: bare words that aren't JSON are strings.
Json ParseWord(const std::string& word);

} // namespace fortsack::playtest
