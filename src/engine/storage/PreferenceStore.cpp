#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace fortsack {

namespace {

using Json = nlohmann::json;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// JSON has no words for these, and a value that can't be written must not make the whole file unreadable.
constexpr std::string_view NotANumber = "nan", Infinity = "inf", NegativeInfinity = "-inf";

Json FloatToJson(float value) {
    if (std::isnan(value))
        return NotANumber;
    if (std::isinf(value))
        return value > 0 ? Infinity : NegativeInfinity;
    // The shortest digits that read back as this float; as a double they print the same way again.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    double wide = 0;
    std::from_chars(digits, end, wide);
    return wide;
}

std::optional<float> FloatFromJson(const Json& value) {
    if (value.is_number())
        return static_cast<float>(value.get<double>());
    if (value.is_string()) {
        const std::string& word = value.get_ref<const std::string&>();
        if (word == NotANumber)
            return std::numeric_limits<float>::quiet_NaN();
        if (word == Infinity)
            return std::numeric_limits<float>::infinity();
        if (word == NegativeInfinity)
            return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

// A whole number, also when it was written with a point (3.0), within the range of an int.
std::optional<int> IntFromJson(const Json& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::numeric_limits<int>::max()
                                       : value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                             value.get<std::int64_t>() > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(value.get<std::int64_t>());
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::trunc(number) != number || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(number);
    }
    return std::nullopt;
}

// What a value is, for a message: never the value itself, which may be huge.
const char* KindOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "a list";
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::null: return "null";
    case Json::value_t::number_float: return "a number";
    default: return "a whole number out of range";
    }
}

// The document's parts below this depth are nothing a preference file holds; deeper ones stop the parse
// before anything walks them recursively.
constexpr int DeepestNesting = 8;

Json ParseBounded(std::string_view text) {
    const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > DeepestNesting)
            throw std::invalid_argument("it is nested more than " + std::to_string(DeepestNesting) + " deep");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw std::invalid_argument(error.what());
    }
}

} // namespace

PreferenceStore::PreferenceStore(std::string directory, Disk& disk)
    : _directory(std::move(directory)), _disk(disk),
      _writer([this](std::stop_token stop) { RunWriter(stop); }) {
    Load();
}

PreferenceStore::~PreferenceStore() {
    Flush();
    // The last write of a run has no later commit to retry it, so a failed one is tried once more now.
    if (IsFailing())
        Flush();
    _writer.request_stop();
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    if (found == _values.end())
        _values.emplace(std::string(key), std::move(value));
    else if (found->second != value)
        found->second = std::move(value);
    else
        return;
    _changed = true;
}

void PreferenceStore::Delete(std::string_view key) {
    if (const auto found = _values.find(key); found != _values.end()) {
        _values.erase(found);
        _changed = true;
    }
}

void PreferenceStore::DeleteAll() {
    if (!_values.empty()) {
        _values.clear();
        _changed = true;
    }
}

// Loading

void PreferenceStore::Load() {
    const std::string file = _directory + std::string(FileName);
    std::optional<Values> values = TryRead(file);
    if (!values && (values = TryRead(file + ".bak")))
        Log::Warning("Preferences were read from the last good copy");
    if (values)
        _values = std::move(*values);
}

std::optional<PreferenceStore::Values> PreferenceStore::TryRead(const std::string& path) {
    std::optional<std::string> text;
    try {
        text = _disk.Read(path, MaxFileBytes);
    } catch (const Disk::Unusable& error) {
        Log::Error("{} is damaged ({}); it is set aside", path, error.what());
        SetAside(path);
        return std::nullopt;
    } catch (const std::system_error& error) {
        Log::Error("Preferences can't be read: {}", error.what());
        return std::nullopt;
    }
    if (!text)
        return std::nullopt;
    std::vector<std::string> problems;
    try {
        Values values = Parse(*text, &problems);
        for (const std::string& problem : problems)
            Log::Error("{}: {}", path, problem);
        return values;
    } catch (const std::exception& error) {
        Log::Error("{} is damaged ({}); it is set aside", path, error.what());
        SetAside(path);
        return std::nullopt;
    }
}

// Renames a damaged file to a name that nothing has used, so that no later write can destroy what is left.
void PreferenceStore::SetAside(const std::string& path) {
    for (int number = 1; number < 1000; ++number) {
        const std::string aside = path + ".damaged" + (number > 1 ? std::to_string(number) : "");
        if (_disk.Exists(aside))
            continue;
        try {
            _disk.Rename(path, aside);
        } catch (const std::system_error& error) {
            Log::Error("A damaged preference file can't be set aside: {}", error.what());
        }
        return;
    }
}

// The file

std::string PreferenceStore::Format(const Values& values) {
    Json document = {{"int", Json::object()}, {"float", Json::object()}, {"string", Json::object()}};
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value))
            document["int"][key] = *number;
        else if (const float* real = std::get_if<float>(&value))
            document["float"][key] = FloatToJson(*real);
        else
            document["string"][key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 in a string is written as replacement characters rather than failing the whole file.
    return document.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

PreferenceStore::Values PreferenceStore::Parse(std::string_view text, std::vector<std::string>* problems) {
    const Json document = ParseBounded(text);
    if (!document.is_object())
        throw std::invalid_argument("the file holds no object");

    const auto tell = [problems](std::string problem) {
        if (problems)
            problems->push_back(std::move(problem));
    };
    // Each section, and each value in it, that is not what it should be is left out alone.
    const auto section = [&](const char* name) -> const Json* {
        const auto found = document.find(name);
        if (found == document.end())
            return nullptr;
        if (!found->is_object()) {
            tell(std::string("\"") + name + "\" is " + KindOf(*found) + ", where the " + name +
                 " values belong; they are left out");
            return nullptr;
        }
        return &*found;
    };
    const auto wrong = [&](const std::string& key, const Json& value, const char* kind) {
        tell("\"" + key + "\" is " + KindOf(value) + ", where " + kind + " belongs; it is left out");
    };

    Values values;
    if (const Json* ints = section("int"))
        for (const auto& [key, value] : ints->items()) {
            if (const std::optional<int> number = IntFromJson(value))
                values[key] = *number;
            else
                wrong(key, value, "a whole number");
        }
    if (const Json* floats = section("float"))
        for (const auto& [key, value] : floats->items()) {
            if (const std::optional<float> number = FloatFromJson(value))
                values[key] = *number;
            else
                wrong(key, value, "a number");
        }
    if (const Json* strings = section("string"))
        for (const auto& [key, value] : strings->items()) {
            if (value.is_string())
                values[key] = value.get<std::string>();
            else
                wrong(key, value, "a text");
        }
    return values;
}

// Writing

void PreferenceStore::Commit() {
    if (_changed) {
        Submit();
        return;
    }
    const std::lock_guard lock(_lock);
    if (_failing && _unwritten && !_pending && !_writing && SteadySeconds() - _failedAt >= RetryInterval) {
        _pending = _unwritten;
        ++_submitted;
        _wake.notify_one();
    }
}

void PreferenceStore::Flush() {
    std::unique_lock lock(_lock);
    if (_changed) {
        lock.unlock();
        Submit();
        lock.lock();
    } else if (_failing && _unwritten && !_pending && !_writing) {
        _pending = _unwritten;
        ++_submitted;
    }
    _hurry = true;
    _wake.notify_one();
    _done.wait(lock, [&] { return _finished == _submitted; });
    _hurry = false;
}

bool PreferenceStore::IsFailing() const {
    const std::lock_guard lock(_lock);
    return _failing;
}

void PreferenceStore::Submit() {
    std::string text = Format(_values);
    _changed = false;
    const std::lock_guard lock(_lock);
    // A write that hasn't begun is replaced: only the latest values matter.
    if (_pending)
        ++_finished;
    _pending = std::move(text);
    ++_submitted;
    _wake.notify_one();
}

void PreferenceStore::RunWriter(std::stop_token stop) {
    std::unique_lock lock(_lock);
    while (_wake.wait(lock, stop, [&] { return _pending.has_value(); })) {
        std::string text = std::move(*_pending);
        _pending.reset();
        _writing = true;
        lock.unlock();
        std::optional<std::string> error;
        try {
            Write(text);
        } catch (const std::exception& failure) {
            error = failure.what(); // Nothing may escape this thread.
        }
        lock.lock();
        _writing = false;
        _failing = error.has_value();
        if (error) {
            // Report a failing disk once, not at every retry; a success makes the next failure news again.
            if (!_reported)
                Log::Error("Preferences could not be saved, and will be tried again: {}", *error);
            _reported = true;
            _failedAt = SteadySeconds();
            _unwritten = std::move(text);
        } else {
            _reported = false;
            _unwritten.reset();
        }
        ++_finished;
        _done.notify_all();
        // Let changes gather for a while; the latest of them is all that will be written.
        _wake.wait_for(lock, stop, std::chrono::duration<double>(WriteInterval), [&] { return _hurry; });
    }
}

void PreferenceStore::Write(const std::string& text) {
    const std::string file = _directory + std::string(FileName);
    const std::string temporary = file + ".tmp", backup = file + ".bak";
    try {
        _disk.WriteAndSync(temporary, text);
    } catch (const std::system_error&) {
        try {
            _disk.Remove(temporary);
        } catch (const std::system_error&) {
        }
        throw;
    }
    const bool hadFile = _disk.Exists(file);
    if (hadFile)
        _disk.Rename(file, backup);
    try {
        _disk.Rename(temporary, file);
    } catch (const std::system_error&) {
        // Put the old file back where it was, so that a reader finds it without the backup.
        if (hadFile)
            try {
                _disk.Rename(backup, file);
            } catch (const std::system_error&) {
            }
        throw;
    }
    _disk.SyncDirectory(_directory);
}

} // namespace fortsack
