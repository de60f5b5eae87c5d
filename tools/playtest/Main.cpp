/*
 * Turns the command line into options, parses the whole script before the session is made, then
 * runs the commands in that one session. The exit status tells the caller how it went: 0 for
 * success, 2 for bad arguments or a script that can't be run, 1 for a failed check or another
 * exception. Problems are printed to stderr.
 */
#include "Session.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

using namespace fortsack;
using namespace fortsack::playtest;

namespace {

constexpr const char* Usage =
    "usage: playtest [--data DIR] [--size WIDTHxHEIGHT] [--seed N] [--log FILE] SCRIPT\n"
    "Runs the game on a virtual device, driven by the script's commands; SCRIPT may be -.\n";

[[noreturn]] void BadArguments(const std::string& problem) {
    std::fprintf(stderr, "playtest: %s\n%s", problem.c_str(), Usage);
    std::exit(2);
}

Options ParseArguments(int argc, char** argv) {
    Options options;
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Takes the next argument and moves i past it, so that the loop doesn't read it again:
        // after "--seed 7" it goes on behind the 7.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                BadArguments(argument + " needs a value");
            return argv[++i];
        };
        if (argument == "--data") {
            options.dataDirectory = value();
        } else if (argument == "--size") {
            const std::string size = value();
            if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 ||
                options.width < 16 || options.height < 16)
                BadArguments("a size is written like 540x960");
        } else if (argument == "--seed") {
            try {
                // A missing value exits inside value(), so the catch sees only text that stoull
                // rejects or that is too large.
                options.seed = std::stoull(value());
            } catch (const std::exception&) {
                BadArguments("a seed is a whole number");
            }
        } else if (argument == "--log") {
            options.logFile = value();
        } else if (argument == "--help" || argument == "-h") {
            std::fputs(Usage, stdout);
            std::exit(0);
        } else if (!haveScript && (argument == "-" || argument[0] != '-')) {
            // A lone - counts as a script too. A second script name ends up in the branch for
            // unknown arguments.
            options.script = argument;
            haveScript = true;
        } else {
            BadArguments("unknown argument " + argument);
        }
    }
    if (!haveScript)
        BadArguments("no script");
    return options;
}

std::string ReadScript(const std::string& path) {
    std::stringstream text;
    if (path == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream file(path);
        if (!file)
            BadArguments("can't read " + path);
        text << file.rdbuf();
    }
    // An empty input only sets a fail bit on text, which throws nothing, so it gives an empty
    // script.
    return text.str();
}

} // namespace

int main(int argc, char** argv) {
    const Options options = ParseArguments(argc, argv);
    std::vector<Command> commands;
    try {
        commands = ParseScript(ReadScript(options.script));
    } catch (const ScriptError& error) {
        std::fprintf(stderr, "playtest: %s: %s\n", options.script.c_str(), error.what());
        return 2;
    }

    // Declared outside the try block so that it outlives the session: the sink holds a reference
    // to it.
    std::ofstream log;
    if (!options.logFile.empty()) {
        log.open(options.logFile);
        if (!log)
            BadArguments("can't write " + options.logFile);
        // Flushed at each line because a disk cut ends the process without running destructors,
        // which would lose what is still buffered.
        Log::SetSink([&log](LogLevel, std::string_view line) { log << line << '\n' << std::flush; });
    }

    try {
        Session session(options);
        session.Run(commands);
    } catch (const ScriptError& error) {
        // Some mistakes show only when a command runs, such as an unknown name or a wrong number
        // of values.
        std::fprintf(stderr, "playtest: %s: %s\n", options.script.c_str(), error.what());
        return 2;
    } catch (const CheckFailed& error) {
        std::fprintf(stderr, "playtest: %s: %s\n", options.script.c_str(), error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s: %s\n", options.script.c_str(), error.what());
        return 1;
    }
    return 0;
}
