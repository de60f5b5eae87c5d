#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Reader.h"

#include <memory>
#include <optional>
#include <typeinfo>

namespace fortsack {

/// The game's authored data. A resource path is a file's path below a content root, without its extension.
/// Everything is loaded once and then shared. A broken file is reported as a fault and reads as missing.
class Content {
public:
    /// Adds a directory to look in, after those added before.
    static void AddRoot(std::string directory);
    /// Adds the two roots that the build puts beside every program: content/ and generated/.
    static void AddRootsBesideProgram();
    /// Adds a file from memory, which hides one of the same name on disk.
    static void AddFile(std::string file, std::string bytes);

    /// The bytes of a file, named with its extension.
    static std::optional<std::string> ReadFile(std::string_view file);
    /// Every file below a folder, with its extension, sorted.
    static std::vector<std::string> ListFiles(std::string_view folder = {});
    /// Whether a resource path has a file: JSON, or of a registered asset class's own ending.
    static bool Exists(std::string_view path);

    /// The asset at a path; null when it is missing or no T.
    template <class T>
    static std::shared_ptr<T> Find(std::string_view path) {
        return std::dynamic_pointer_cast<T>(FindAsset(path));
    }

    /// Like `Find`, but throws `ContentError` when there is none.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<T> asset = Find<T>(path);
        if (!asset)
            ThrowMissing(path, typeid(T));
        return asset;
    }

    /// The root of the template at a path, or null. It never wakes: read it or `Clone` it.
    static const Node* FindTemplate(std::string_view path);
    /// Like `FindTemplate`, but throws `ContentError` when there is none.
    static const Node& LoadTemplate(std::string_view path);
    /// Drops a built template, so that its memory goes back; the next `FindTemplate` builds it again.
    /// Pointers to its nodes dangle and `Ref`s to them read as null: only what holds it by `Ref` may let it
    /// go. A broken one stays known as broken.
    static void ReleaseTemplate(std::string_view path);

    /// Loads every file and returns what is wrong, one line for each broken file.
    static std::vector<std::string> CheckAll();

    /// Reads an asset field. `expected` is the class of an asset written in place without a "type".
    static std::shared_ptr<Asset> ReadAsset(const Reader& reader, const std::type_info& expected);

private:
    friend class Engine;

    static std::shared_ptr<Asset> FindAsset(std::string_view path);
    static std::shared_ptr<Asset> BuildAsset(std::string_view path);
    [[noreturn]] static void ThrowMissing(std::string_view path, const std::type_info& type);
    static void UnloadAll();
};

} // namespace fortsack
