/*
 * Finds resource files in memory or under the root folders, and turns them into shared assets and
 * node templates. Each is built on first request and kept by its path without the ending, and a
 * failure is kept too, so that a broken file isn't built and reported again at every request.
 * Assets can pull in further assets while their fields are read, which leads back into the same
 * lookup; a set of the paths being built stops circles. All of this state lives in one store.
 */
#include "engine/content/Content.h"

#include "engine/content/Loading.h"
#include "engine/content/Registered.h"
#include "engine/core/Faults.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fortsack {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view JsonEnding = ".json";

// What became of a resource path that exists: the loaded thing, or why it could not be loaded.
template <class T>
struct Loaded {
    // Null when loading failed, and `error` then says why.
    T value;
    std::string error;
};

struct Store {
    // Searched in the order they were added, so an earlier root hides the same file in a later
    // one.
    std::vector<std::string> roots;
    // Keyed by the full file name, such as "Props/Gate.json", while the maps below use the path
    // without its ending, "Props/Gate". The transparent comparison lets a `std::string_view` be
    // looked up without making a string.
    std::map<std::string, std::string, std::less<>> files;
    std::map<std::string, Loaded<std::shared_ptr<Asset>>, std::less<>> assets;
    std::map<std::string, Loaded<std::unique_ptr<Node>>, std::less<>> templates;
    // Assets being built; one that needs itself would otherwise never finish.
    std::set<std::string, std::less<>> building;
};

// Made on first use, so code that runs during static initialization can already add files.
Store& TheStore() {
    static Store store;
    return store;
}

std::optional<std::string> ReadDiskFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    // The test is on `stream` and not on `bytes`: inserting an empty buffer marks the receiving
    // stream as failed, so an empty file would otherwise pass for an unreadable one.
    if (!stream)
        return std::nullopt;
    return bytes.str();
}

// `file` must end with `ending`, as the size is subtracted unchecked: "Props/Gate.json" becomes
// "Props/Gate".
std::string Stem(std::string_view file, std::string_view ending) {
    return std::string(file.substr(0, file.size() - ending.size()));
}

// The asset class whose own files end so, if any.
const Registry::AssetType* ClassForEnding(std::string_view file) {
    // Classes without files of their own have an empty extension, which every name ends with, so
    // they must be skipped.
    for (const Registry::AssetType& type : Registry::Assets())
        if (!type.extension.empty() && file.ends_with(type.extension))
            return &type;
    return nullptr;
}

// Calls the asset's check, whose `std::invalid_argument` becomes a content error about the document.
template <class Check>
void Checked(const std::string& where, Check&& check) {
    try {
        check();
    } catch (const std::invalid_argument& error) {
        throw ContentError(where + ": " + error.what());
    }
}

void ReadAssetFields(Asset& asset, const Reader& reader) {
    Fields::Of(asset).Read(reader, {"type"});
    // A complaint from `Loaded` is raised again through the reader, the counterpart of what
    // `Checked` does for assets made from bytes.
    try {
        asset.Loaded();
    } catch (const std::invalid_argument& error) {
        reader.Fail(error.what());
    }
}

const Registry::AssetType& ClassNamed(const Reader& type) {
    const Registry::AssetType* found = Registry::FindAsset(type.Text());
    if (!found)
        type.Fail("there is no asset class \"" + type.Text() + "\"");
    Registry::NoteMade(found->name);
    return *found;
}

// Tells whether a JSON file is an asset or a template: assets name a class, perhaps through their base. A
// document that can't be expanded is taken for a template, which then says what is wrong with it.
bool IsAssetDocument(std::string_view path) {
    try {
        const std::optional<Json> expanded = ExpandFile(path, Shape::Asset);
        return expanded && expanded->is_object() && expanded->contains("type");
    } catch (const ContentError&) {
        return false;
    }
}

// How messages name a root: by its last folder, as in "content/Props/Gate.json".
std::string RootName(const std::string& root) {
    const fs::path path = fs::path(root).lexically_normal();
    // A root written with a slash at its end, such as "game/content/", has no file name, so the
    // name comes from its parent path: "content".
    return (path.has_filename() ? path.filename() : path.parent_path().filename()).string();
}

} // namespace

// The folder need not exist; searches pass over a root that lacks the file or folder they want.
void Content::AddRoot(std::string directory) {
    TheStore().roots.push_back(std::move(directory));
}

// Uses Linux's link to the running program, and the current folder when that can't be resolved.
// Because "content" is added first, its files hide those of the same name in "generated".
void Content::AddRootsBesideProgram() {
    std::error_code error;
    fs::path folder = fs::canonical("/proc/self/exe", error).parent_path();
    if (error)
        folder = fs::current_path();
    AddRoot((folder / "content").string());
    AddRoot((folder / "generated").string());
}

// Replaces an earlier file of that name, but an asset or template already in the store stays as it
// was built.
void Content::AddFile(std::string file, std::string bytes) {
    TheStore().files[std::move(file)] = std::move(bytes);
}

std::optional<std::string> Content::ReadFile(std::string_view file) {
    std::optional<SourceFile> source = LocateFile(file);
    if (!source)
        return std::nullopt;
    return std::move(source->bytes);
}

std::vector<std::string> Content::ListFiles(std::string_view folder) {
    std::string prefix(folder);
    // "Props" and "Props/" both become "Props/", so that files in "PropsOld" don't match. An empty
    // folder gives an empty prefix, which matches everything.
    while (prefix.ends_with('/'))
        prefix.pop_back();
    if (!prefix.empty())
        prefix += '/';

    // The set sorts the names and drops repeats, such as a file found in two roots.
    std::set<std::string> found;
    for (const auto& [file, bytes] : TheStore().files)
        if (file.starts_with(prefix))
            found.insert(file);
    for (const std::string& root : TheStore().roots) {
        std::error_code error;
        const fs::path start = fs::path(root) / prefix;
        if (!fs::is_directory(start, error))
            continue;
        // With an error code the walk doesn't throw: if it can't go on, it ends for this root and
        // keeps what it has found. Names are made relative to the root and not to `start`, so they
        // can be passed to `ReadFile` as they are.
        for (auto entry = fs::recursive_directory_iterator(
                 start, fs::directory_options::follow_directory_symlink, error);
             !error && entry != fs::recursive_directory_iterator(); entry.increment(error))
            if (entry->is_regular_file(error))
                found.insert(fs::relative(entry->path(), root, error).generic_string());
    }
    return {found.begin(), found.end()};
}

// Looks only for a file and builds nothing, so a broken asset exists too. The error messages use
// this to tell "broken" from "there is no".
bool Content::Exists(std::string_view path) {
    if (LocateFile(std::string(path) + std::string(JsonEnding), false))
        return true;
    for (const Registry::AssetType& type : Registry::Assets())
        if (!type.extension.empty() && LocateFile(std::string(path) + std::string(type.extension), false))
            return true;
    return false;
}

const Node* Content::FindTemplate(std::string_view path) {
    auto& templates = TheStore().templates;
    auto found = templates.find(path);
    if (found == templates.end()) {
        Loaded<std::unique_ptr<Node>> loaded;
        try {
            std::optional<Json> tree = ExpandFile(path, Shape::Node);
            // A missing template isn't stored or reported, so the next request looks for it again.
            if (!tree)
                return nullptr;
            loaded.value =
                BuildTemplate(*tree, LocateFile(std::string(path) + std::string(JsonEnding), false)->name);
        } catch (const std::exception& error) {
            loaded.error = error.what();
            Faults::Report(loaded.error);
        }
        // Adding entries to a `std::map` doesn't move the others, so the pointers handed out stay
        // valid until their template is released or everything is unloaded.
        found = templates.emplace(std::string(path), std::move(loaded)).first;
    }
    return found->second.value.get();
}

const Node& Content::LoadTemplate(std::string_view path) {
    const Node* root = FindTemplate(path);
    // The cause of a broken template was already reported by `FindTemplate`, so this message only
    // names the path.
    if (!root)
        throw ContentError(Exists(path) ? "the template \"" + std::string(path) + "\" is broken"
                                        : "there is no template \"" + std::string(path) + "\"");
    return *root;
}

// Pointers to the template are dead after this. A broken one is kept, since dropping it would have
// the next request build it and report the same fault again.
void Content::ReleaseTemplate(std::string_view path) {
    auto& templates = TheStore().templates;
    if (const auto found = templates.find(path); found != templates.end() && found->second.value)
        templates.erase(found);
}

// Fills the same store as normal loading. What is already there isn't built again, and its stored
// error is listed instead; what fails here is later found broken without a new report.
std::vector<std::string> Content::CheckAll() {
    Store& store = TheStore();
    // Loaded as the game would load them, but with what is wrong taken as lines instead of faults.
    const auto assetError = [&](const std::string& path) {
        auto found = store.assets.find(path);
        if (found == store.assets.end()) {
            Loaded<std::shared_ptr<Asset>> loaded;
            try {
                loaded.value = BuildAsset(path);
            } catch (const std::exception& error) {
                loaded.error = error.what();
            }
            found = store.assets.emplace(path, std::move(loaded)).first;
        }
        return found->second.error;
    };
    const auto templateError = [&](const std::string& path) {
        auto found = store.templates.find(path);
        if (found == store.templates.end()) {
            Loaded<std::unique_ptr<Node>> loaded;
            try {
                loaded.value = BuildTemplate(*ExpandFile(path, Shape::Node),
                                             LocateFile(path + std::string(JsonEnding), false)->name);
            } catch (const std::exception& error) {
                loaded.error = error.what();
            }
            found = store.templates.emplace(path, std::move(loaded)).first;
        }
        return found->second.error;
    };

    std::vector<std::string> problems;
    for (const std::string& file : ListFiles()) {
        std::string error;
        // JSON files are told apart by what they contain, the others by their ending.
        if (file.ends_with(JsonEnding)) {
            const std::string path = Stem(file, JsonEnding);
            error = IsAssetDocument(path) ? assetError(path) : templateError(path);
        } else if (const Registry::AssetType* type = ClassForEnding(file)) {
            error = assetError(Stem(file, type->extension));
        } else {
            // Stray files are listed as problems too, which also catches a misspelt ending.
            error = LocateFile(file, false)->name + ": nothing loads files of this kind";
        }
        if (!error.empty())
            problems.push_back(std::move(error));
    }
    // Text keys without a translation are to be checked here too, once the game has its translations.
    return problems;
}

// A path gives the shared asset from the store, while fields written in place make a new asset at
// each reading, with an empty path. The class isn't checked against `expected` here; the codec
// that calls this casts the result and fails if it doesn't fit.
std::shared_ptr<Asset> Content::ReadAsset(const Reader& reader, const std::type_info& expected) {
    if (reader.IsNull())
        return nullptr;
    if (reader.IsText()) {
        const std::string& path = reader.Text();
        // Caught before `FindAsset`, which would take the circle for a failed build and store and
        // report it under a path whose outer build is still running. If A needs B and B needs A, B
        // fails here, and then A fails because B is broken.
        if (TheStore().building.contains(path))
            reader.Fail("the asset \"" + path + "\" refers to itself");
        std::shared_ptr<Asset> asset = FindAsset(path);
        if (!asset)
            reader.Fail(Exists(path) ? "the asset \"" + path + "\" is broken"
                                     : "there is no asset \"" + path + "\"");
        return asset;
    }
    if (!reader.IsObject())
        reader.Fail("expected the path of an asset, or its fields");

    const Json expanded = ExpandInPlace(reader);
    const Reader fields(expanded, reader.File(), reader.OnUnknownFields(), reader.Field());
    const Registry::AssetType* type = nullptr;
    if (fields.Has("type"))
        type = &ClassNamed(fields.Member("type"));
    else if (!(type = Registry::FindAsset(TypeName(expected))))
        fields.Fail("needs a \"type\"");
    Registry::NoteMade(type->name);
    std::shared_ptr<Asset> asset = type->create();
    ReadAssetFields(*asset, fields);
    return asset;
}

std::shared_ptr<Asset> Content::FindAsset(std::string_view path) {
    auto& assets = TheStore().assets;
    auto found = assets.find(path);
    if (found == assets.end()) {
        Loaded<std::shared_ptr<Asset>> loaded;
        try {
            // Building can come back to this function for other assets, so the entry is added only
            // afterwards, and `found` is set anew from that.
            loaded.value = BuildAsset(path);
            if (!loaded.value)
                return nullptr;
        } catch (const std::exception& error) {
            loaded.error = error.what();
            Faults::Report(loaded.error);
        }
        found = assets.emplace(std::string(path), std::move(loaded)).first;
    }
    return found->second.value;
}

// Builds without looking in the store or adding to it, which is left to the callers. Returns null
// only when there is no file for the path; bad data throws.
std::shared_ptr<Asset> Content::BuildAsset(std::string_view path) {
    auto& building = TheStore().building;
    if (building.contains(path))
        throw ContentError("the asset \"" + std::string(path) + "\" needs itself");
    building.emplace(path);
    // Takes the mark off on every way out, exceptions included, or a failed asset would seem to be
    // in progress from then on. It must come after the check above: the exception thrown there
    // would otherwise remove the mark of the outer build.
    struct Done {
        std::string_view path;
        ~Done() { TheStore().building.erase(TheStore().building.find(path)); }
    } done{path};

    // JSON comes first, so where "Gate.json" and a file of a class's own ending share a path, the
    // JSON is used.
    if (const std::optional<Json> document = ExpandFile(path, Shape::Asset)) {
        const Reader reader(*document, LocateFile(std::string(path) + std::string(JsonEnding), false)->name);
        if (!reader.Has("type"))
            reader.Fail("names no \"type\"; is it a template?");
        std::shared_ptr<Asset> asset = ClassNamed(reader.Member("type")).create();
        // Set before the fields are read, so that `Loaded` can already use the path.
        asset->_path = path;
        ReadAssetFields(*asset, reader);
        return asset;
    }
    // Classes are tried in the order of the registry, and the first with a file for this path
    // wins.
    for (const Registry::AssetType& type : Registry::Assets()) {
        if (type.extension.empty())
            continue;
        std::optional<SourceFile> source = LocateFile(std::string(path) + std::string(type.extension));
        if (!source)
            continue;
        Registry::NoteMade(type.name);
        std::shared_ptr<Asset> asset = type.create();
        asset->_path = path;
        Checked(source->name, [&] {
            asset->LoadFile(std::move(source->bytes));
            asset->Loaded();
        });
        return asset;
    }
    return nullptr;
}

// Always throws, choosing the message by what the store holds. A stored value means that the asset
// loaded but is of another class, so this belongs after a lookup that failed.
void Content::ThrowMissing(std::string_view path, const std::type_info& type) {
    const auto found = TheStore().assets.find(path);
    if (found != TheStore().assets.end() && found->second.value)
        throw ContentError("\"" + std::string(path) + "\" is no " + TypeName(type));
    throw ContentError(Exists(path) ? "the " + TypeName(type) + " \"" + std::string(path) + "\" is broken"
                                    : "there is no " + TypeName(type) + " \"" + std::string(path) + "\"");
}

// Assets that are still held elsewhere live on, but a later request for the same path builds a
// separate one. Pointers to templates are dead, since the store is their only owner.
void Content::UnloadAll() {
    Store& store = TheStore();
    store.assets.clear();
    store.templates.clear();
    ForgetSources();
}

// Files in memory win over the disk. Without `readBytes` the bytes stay empty and only the name
// for messages is filled in, which spares reading when existence is all that matters.
std::optional<SourceFile> LocateFile(std::string_view file, bool readBytes) {
    const Store& store = TheStore();
    if (const auto found = store.files.find(file); found != store.files.end())
        return SourceFile{readBytes ? found->second : std::string(), found->first};
    for (const std::string& root : store.roots) {
        const fs::path path = fs::path(root) / file;
        std::error_code error;
        if (!fs::is_regular_file(path, error))
            continue;
        SourceFile source{{}, RootName(root) + "/" + std::string(file)};
        if (readBytes) {
            std::optional<std::string> bytes = ReadDiskFile(path);
            // A file that is there but can't be read doesn't end the search; a later root may
            // still supply it.
            if (!bytes)
                continue;
            source.bytes = std::move(*bytes);
        }
        return source;
    }
    return std::nullopt;
}

} // namespace fortsack
