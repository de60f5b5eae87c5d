/*
 * Turns a JSON settings file into a struct and back. Current calls Load once; Load reads the text
 * from the device's data disk and hands it to Parse, which throws at the first wrong field, and
 * Load then logs the reason and returns defaults. Write is the reverse of Parse, and both take the
 * names of outcomes and ad kinds from the same two tables.
 */
#include "sdk/SdkSettings.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/Disk.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace fortsack {

namespace {

using Json = nlohmann::ordered_json;

// Used in both directions: Parse finds the value by name, Write the name by value. An outcome
// without a row here would be written with no "ads" field at all.
constexpr std::array<std::pair<AdOutcome, const char*>, 4> OutcomeNames = {{{AdOutcome::Reward, "reward"},
                                                                            {AdOutcome::Skip, "skip"},
                                                                            {AdOutcome::Fail, "fail"},
                                                                            {AdOutcome::None, "none"}}};

constexpr std::array<std::pair<AdKind, const char*>, 6> KindNames = {{{AdKind::Rewarded, "rewarded"},
                                                                      {AdKind::Interstitial, "interstitial"},
                                                                      {AdKind::Banner, "banner"},
                                                                      {AdKind::Native, "native"},
                                                                      {AdKind::MiniNative, "miniNative"},
                                                                      {AdKind::Splash, "splash"}}};

constexpr int DeepestNesting = 32;

// Parse refuses a file with a key outside this list, so a new field has to be added here as well
// as in Parse and Write.
const std::array<const char*, 7> Members = {"cohort", "remote", "channel", "debug", "ads", "fill", "ids"};

std::string Text(const Json& value, const char* field) {
    if (!value.is_string())
        throw std::invalid_argument(std::string(field) + ": expected a text");
    return value.get<std::string>();
}

} // namespace

SdkSettings SdkSettings::Parse(const std::string& text) {
    // What the file holds is walked recursively, so a runaway nesting stops the parse instead.
    const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > DeepestNesting)
            throw std::invalid_argument("nested more than " + std::to_string(DeepestNesting) + " deep");
        return true;
    };
    Json document;
    try {
        // The two flags turn exceptions on and let the file carry comments. The depth limit throws
        // std::invalid_argument, which is no Json::exception, so it passes the catch below
        // unchanged and callers have a single type to catch.
        document = Json::parse(text, limitDepth, true, true);
    } catch (const Json::exception& error) {
        throw std::invalid_argument(error.what());
    }
    if (!document.is_object())
        throw std::invalid_argument("expected an object");
    // A misspelt key is an error, not a silent default: "chanel" ends the parse with "chanel: no
    // such field".
    for (const auto& [key, value] : document.items())
        if (std::find(Members.begin(), Members.end(), key) == Members.end())
            throw std::invalid_argument(key + ": no such field");

    SdkSettings settings;
    // Null counts as no cohort; the other fields refuse null.
    if (document.contains("cohort") && !document["cohort"].is_null())
        settings.cohort = Text(document["cohort"], "cohort");
    if (document.contains("remote")) {
        const Json& remote = document["remote"];
        if (!remote.is_object())
            throw std::invalid_argument("remote: expected an object of items");
        for (const auto& [item, fields] : remote.items()) {
            if (!fields.is_object())
                throw std::invalid_argument("remote." + item + ": expected an object of fields");
            // The fields stay JSON text, unchecked beyond being an object: { "a": 1 } is kept as
            // {"a":1}.
            settings.remote[item] = fields.dump();
        }
    }
    if (document.contains("channel"))
        settings.channel = Text(document["channel"], "channel");
    if (document.contains("debug")) {
        if (!document["debug"].is_boolean())
            throw std::invalid_argument("debug: expected true or false");
        settings.debug = document["debug"].get<bool>();
    }
    if (document.contains("ads")) {
        const std::string name = Text(document["ads"], "ads");
        const auto found = std::find_if(OutcomeNames.begin(), OutcomeNames.end(),
                                        [&](const auto& entry) { return name == entry.second; });
        if (found == OutcomeNames.end())
            throw std::invalid_argument("ads: expected reward, skip, fail or none");
        settings.outcome = found->first;
    }
    if (document.contains("fill")) {
        const Json& fill = document["fill"];
        if (!fill.is_array())
            throw std::invalid_argument("fill: expected a list of ad kinds");
        // A list replaces the default instead of adding to it, so [] means that no kind fills,
        // while leaving "fill" out keeps rewarded videos. A kind named twice counts once.
        settings.fills.clear();
        for (const Json& kind : fill) {
            const std::string name = Text(kind, "fill");
            const auto found = std::find_if(KindNames.begin(), KindNames.end(),
                                            [&](const auto& entry) { return name == entry.second; });
            if (found == KindNames.end())
                throw std::invalid_argument("fill: no ad kind " + name);
            settings.fills.insert(found->first);
        }
    }
    if (document.contains("ids")) {
        const Json& ids = document["ids"];
        if (!ids.is_object())
            throw std::invalid_argument("ids: expected an object of texts");
        for (const auto& [name, value] : ids.items())
            settings.ids[name] = Text(value, "ids");
    }
    return settings;
}

std::string SdkSettings::Write() const {
    Json document = Json::object();
    if (cohort)
        document["cohort"] = *cohort;
    // An ordered_json object keeps its members in a vector, so adding a member to document may
    // move the earlier ones. The reference is good only until the next member is added: fill items
    // before "channel" is set.
    Json& items = document["remote"] = Json::object();
    for (const auto& [item, fields] : remote)
        items[item] = Json::parse(fields);
    document["channel"] = channel;
    document["debug"] = debug;
    for (const auto& [value, name] : OutcomeNames)
        if (value == outcome)
            document["ads"] = name;
    // As with items, this reference must be finished with before "ids" is added.
    Json& fill = document["fill"] = Json::array();
    for (const auto& [kind, name] : KindNames)
        if (fills.contains(kind))
            fill.push_back(name);
    document["ids"] = ids;
    return document.dump(2) + "\n";
}

SdkSettings SdkSettings::Load() {
    std::string path;
    try {
        path = Device::Get().DataDirectory() + FileName;
    } catch (const std::exception&) {
        return {}; // No device yet, so no data directory: the player's defaults.
    }
    std::optional<std::string> text;
    try {
        text = Device::Get().DataDisk().Read(path, MaxFileBytes);
    } catch (const std::exception& error) {
        Log::Error("{}: {}; the file is ignored", FileName, error.what());
        return {};
    }
    if (!text)
        return {};
    try {
        // Parse fills a local struct, so one wrong field discards the whole file and never leaves
        // half of it in force.
        return Parse(*text);
    } catch (const std::invalid_argument& error) {
        Log::Error("{}: {}; the file is ignored", FileName, error.what());
        return {};
    }
}

const SdkSettings& SdkSettings::Current() {
    // Loaded once per process, even when several threads ask first; a later change to the file is
    // not seen. A call made before the device exists fixes the defaults for good.
    static const SdkSettings settings = Load();
    return settings;
}

} // namespace fortsack
