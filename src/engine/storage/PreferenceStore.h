#pragma once

#include "engine/storage/Disk.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

namespace fortsack {

/// Typed values by key, kept in one file of a directory. Changes stay in memory until `Commit`, which hands
/// them all at once to a writer thread, so that the caller never waits for the disk and the file always holds
/// the values of one moment. A write goes to a temporary file, which is synced and renamed over the file;
/// the file it replaces is kept as the last good copy. A damaged file is set aside under a new name and the
/// last good copy is read instead. A failed write leaves the file as it was, is reported once, and is tried
/// again. Main thread only, except for the writer inside.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static constexpr std::string_view FileName = "Preferences.json";
    /// A file larger than this is taken for damaged, unread.
    static constexpr std::size_t MaxFileBytes = 8 << 20;
    /// The shortest wait before a failed write is tried again by `Commit`, in seconds.
    static constexpr double RetryInterval = 1;
    /// The shortest time between two writes, in seconds, unless a flush hurries them: a game that changes a
    /// value every frame doesn't sync the disk every frame.
    static constexpr double WriteInterval = 0.2;

    /// Reads the file in `directory`, which ends in '/'. The disk must outlive the store.
    explicit PreferenceStore(std::string directory, Disk& disk = Disk::Local());
    /// Writes what is left and waits for it, trying a failed write once more.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// Null when the key has no value.
    const Value* Find(std::string_view key) const;
    const Values& All() const { return _values; }
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Hands the changes since the last commit to the writer, which writes the latest values it has been
    /// handed, or retries a failed write once it is due.
    void Commit();
    /// Commits, retrying a failed write at once, and waits until the writer is done.
    void Flush();
    /// Whether the last write failed.
    bool IsFailing() const;

    /// The text of the file for these values. Floats keep their exact value, whatever the locale.
    static std::string Format(const Values& values);
    /// Throws `std::invalid_argument` when the text is no such file. A value of the wrong kind is left out
    /// alone, and said in `problems`; a whole number written with a point (3.0) still counts as one.
    static Values Parse(std::string_view text, std::vector<std::string>* problems = nullptr);

private:
    void Load();
    std::optional<Values> TryRead(const std::string& path);
    void SetAside(const std::string& path);
    void Submit();
    void RunWriter(std::stop_token stop);
    void Write(const std::string& text);

    std::string _directory;
    Disk& _disk;
    Values _values;
    bool _changed = false;

    mutable std::mutex _lock;
    std::condition_variable_any _wake;
    std::condition_variable _done;
    std::optional<std::string> _pending;
    std::uint64_t _submitted = 0;
    std::uint64_t _finished = 0;
    bool _failing = false;
    // The writer is at the disk: a retry queued now could land after the newer values it is writing.
    bool _writing = false;
    bool _hurry = false;
    bool _reported = false;
    // The text of a failed write, which a retry writes unless newer values came since.
    std::optional<std::string> _unwritten;
    double _failedAt = 0;
    std::jthread _writer;
};

} // namespace fortsack
