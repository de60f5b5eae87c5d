#pragma once

#include "engine/content/Reader.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

// The steps of loading that `Content` takes, shared among its files.

namespace fortsack {

/// A file's bytes, with the name by which messages call it: its root's folder name and its own path.
struct SourceFile {
    std::string bytes;
    std::string name;
};

/// The file from the first place that has it: memory, then each root in turn. Without `readBytes`, only its
/// name is filled in, which spares reading it.
std::optional<SourceFile> LocateFile(std::string_view file, bool readBytes = true);

/// What a document describes, which decides how inherited values merge.
enum class Shape { Node, Asset };

/// The JSON file of a resource path with everything it inherits merged in and its parameters filled, or
/// nothing when there is no such file. Throws `ContentError`.
std::optional<Json> ExpandFile(std::string_view path, Shape shape);

/// The same for an asset written in place.
Json ExpandInPlace(const Reader& reader);

/// Forgets the parsed files.
void ForgetSources();

/// Makes the tree of nodes that an expanded template describes, with its components' fields read.
std::unique_ptr<Node> BuildTemplate(const Json& tree, const std::string& file);

} // namespace fortsack
