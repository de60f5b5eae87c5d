#include "engine/content/Codecs.h"
#include "engine/content/Loading.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <map>

// Turns a document into the one it stands for: bases merged in (`extends`), parameters filled in (`params`,
// `with`), nodes overridden deep down (`set`) and children repeated (`repeat`). Everything here works on
// JSON, so the result can be read like any hand-written document.

namespace fortsack {

namespace {

struct ParsedFile {
    Json json;
    std::string name;
};

// Parsed once; a file that fails to parse is not kept, so that each use reports it again.
std::map<std::string, ParsedFile, std::less<>>& ParsedFiles() {
    static std::map<std::string, ParsedFile, std::less<>> files;
    return files;
}

// The paths being expanded, innermost last, which catches a document that inherits from itself.
std::vector<std::string>& Expanding() {
    static std::vector<std::string> paths;
    return paths;
}

const ParsedFile* Parse(std::string_view path) {
    auto& files = ParsedFiles();
    if (const auto found = files.find(path); found != files.end())
        return &found->second;
    std::optional<SourceFile> source = LocateFile(std::string(path) + ".json");
    if (!source)
        return nullptr;
    Json json = ParseJson(source->bytes, source->name);
    return &files.emplace(std::string(path), ParsedFile{std::move(json), std::move(source->name)})
                .first->second;
}

bool IsIdentifierPart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsIdentifier(std::string_view text) {
    return !text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, IsIdentifierPart);
}

std::string AsText(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_float()) {
        char text[32];
        return std::string(text, std::to_chars(text, text + sizeof text, value.get<double>()).ptr);
    }
    return value.dump();
}

// "$name" as a whole value becomes the parameter's value; "${name}" inside text becomes its text. Names that
// the scope lacks are left for an enclosing one, such as a repeat's "i".
void Substitute(Json& value, const Json& scope) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() > 1 && text[0] == '$' && text[1] != '{') {
            if (const auto found = scope.find(text.substr(1)); found != scope.end()) {
                value = *found;
                return;
            }
        }
        std::string result;
        std::size_t done = 0;
        for (std::size_t at = text.find("${"); at != std::string::npos; at = text.find("${", at + 2)) {
            const std::size_t end = text.find('}', at);
            if (end == std::string::npos)
                break;
            const auto found = scope.find(text.substr(at + 2, end - at - 2));
            if (found == scope.end())
                continue;
            result += text.substr(done, at - done) + AsText(*found);
            done = end + 1;
        }
        if (done > 0)
            value = result + text.substr(done);
    } else if (value.is_structured()) {
        for (Json& element : value)
            Substitute(element, scope);
    }
}

// After expansion every parameter must have found a value.
void CheckFilled(const Reader& reader) {
    if (reader.IsText()) {
        const std::string& text = reader.Text();
        const std::size_t at = text.find("${");
        const std::size_t end = text.find('}', at);
        if (text.size() > 1 && text[0] == '$' && IsIdentifier(std::string_view(text).substr(1)))
            reader.Fail("there is no parameter \"" + text.substr(1) + "\"");
        if (at != std::string::npos && end != std::string::npos &&
            IsIdentifier(text.substr(at + 2, end - at - 2)))
            reader.Fail("there is no parameter \"" + text.substr(at + 2, end - at - 2) + "\"");
    } else if (reader.IsList()) {
        for (std::size_t i = 0; i < reader.Size(); ++i)
            CheckFilled(reader.Element(i));
    } else if (reader.IsObject()) {
        for (const std::string& key : reader.Keys())
            CheckFilled(reader.Member(key));
    }
}

// Objects merge key by key; anything else is replaced, and null stays as a value.
void MergeValue(Json& base, const Json& over) {
    if (!base.is_object() || !over.is_object()) {
        base = over;
        return;
    }
    for (const auto& [key, value] : over.items())
        MergeValue(base[key], value);
}

void MergeNode(Json& base, const Json& over);

// A child of the name of an inherited one overrides it; any other is added after them.
void MergeChild(Json& parent, const Json& child) {
    Json& children = parent["children"];
    if (!children.is_array())
        children = Json::array();
    if (const auto name = child.find("name"); name != child.end())
        for (Json& inherited : children)
            if (inherited.is_object() && inherited.value("name", Json()) == *name) {
                MergeNode(inherited, child);
                return;
            }
    children.push_back(child);
}

// On a node, null removes what it inherited: a component, or a value back to its default.
void MergeNodeMember(Json& node, const std::string& key, const Json& value) {
    if (value.is_null())
        node.erase(key);
    else
        MergeValue(node[key], value);
}

void MergeNode(Json& base, const Json& over) {
    for (const auto& [key, value] : over.items()) {
        if (key == "children" && value.is_array())
            for (const Json& child : value)
                MergeChild(base, child);
        else
            MergeNodeMember(base, key, value);
    }
}

// A place in a tree of nodes: the list that holds the node, and where.
struct NodeSlot {
    Json* list;
    std::size_t index;
};

std::optional<NodeSlot> FindChildNamed(Json& node, std::string_view name) {
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array())
        return std::nullopt;
    for (std::size_t i = 0; i < children->size(); ++i)
        if ((*children)[i].is_object() && (*children)[i].value("name", std::string()) == name)
            return NodeSlot{&*children, i};
    return std::nullopt;
}

// The nearest descendant of the first name, breadth first, then children along the rest of the path.
std::optional<NodeSlot> FindDescendant(Json& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::optional<NodeSlot> slot;
    for (std::deque<Json*> waiting{&root}; !waiting.empty() && !slot; waiting.pop_front()) {
        slot = FindChildNamed(*waiting.front(), first);
        if (const auto children = waiting.front()->find("children");
            !slot && children != waiting.front()->end() && children->is_array())
            for (Json& child : *children)
                waiting.push_back(&child);
    }
    for (std::size_t at = slash; slot && at != std::string_view::npos;) {
        const std::size_t next = path.find('/', at + 1);
        slot = FindChildNamed((*slot->list)[slot->index], path.substr(at + 1, next - at - 1));
        at = next;
    }
    return slot;
}

Json ExpandBody(const Json& document, const Reader& at, Shape shape);

// The base that `extends` names, with the values that `with` passes to its parameters.
Json ExpandBase(const Reader& at, Shape shape) {
    const Reader extends = at.Member("extends");
    const std::string& path = extends.Text();
    if (std::ranges::find(Expanding(), path) != Expanding().end())
        extends.Fail("\"" + path + "\" inherits from itself");
    const ParsedFile* base = Parse(path);
    if (!base)
        extends.Fail("there is no file \"" + path + ".json\"");
    const Reader file(base->json, base->name);
    if (!file.IsObject())
        file.Fail("expected an object");

    Json document = base->json;
    Json scope = Json::object();
    if (const Reader params = file.Member("params"); !params.IsNull()) {
        for (const std::string& name : params.Keys())
            scope[name] = params.Member(name).Value();
        document.erase("params");
    }
    if (const Reader with = at.Member("with"); !with.IsNull())
        for (const std::string& name : with.Keys()) {
            if (!scope.contains(name))
                with.Member(name).Fail("\"" + path + "\" has no parameter \"" + name + "\"");
            scope[name] = with.Member(name).Value();
        }
    Substitute(document, scope);

    Expanding().push_back(path);
    Json expanded;
    try {
        expanded = ExpandBody(document, Reader(document, base->name), shape);
    } catch (...) {
        Expanding().pop_back();
        throw;
    }
    Expanding().pop_back();
    // A file's root is named after the file, unless it says otherwise.
    if (shape == Shape::Node && !document.contains("name"))
        expanded["name"] = path.substr(path.rfind('/') + 1);
    return expanded;
}

std::vector<Json> ExpandChild(const Json& child, const Reader& at);

// `document` is what `at` reads, kept beside it for the JSON library's own operations.
Json ExpandBody(const Json& document, const Reader& at, Shape shape) {
    if (!at.IsObject())
        at.Fail("expected an object");
    Json result = Json::object();
    if (document.contains("extends"))
        result = ExpandBase(at, shape);
    else if (document.contains("with"))
        at.Member("with").Fail("passes parameters, but nothing \"extends\"");

    for (const auto& [key, value] : document.items()) {
        if (key == "extends" || key == "with" ||
            (shape == Shape::Node && (key == "children" || key == "set")))
            continue;
        if (key == "params")
            at.Member(key).Fail("parameters are declared at the top of a file");
        if (shape == Shape::Node && key == "repeat")
            at.Member(key).Fail("only a child can repeat");
        if (shape == Shape::Node)
            MergeNodeMember(result, key, value);
        else
            MergeValue(result[key], value);
    }
    if (shape == Shape::Asset)
        return result;

    if (const Reader children = at.Member("children"); !children.IsNull())
        for (std::size_t i = 0; i < children.Size(); ++i)
            for (const Json& child : ExpandChild(document.at("children").at(i), children.Element(i)))
                MergeChild(result, child);

    if (const Reader set = at.Member("set"); !set.IsNull())
        for (const std::string& path : set.Keys()) {
            const Reader over = set.Member(path);
            const std::optional<NodeSlot> slot = FindDescendant(result, path);
            if (!slot)
                over.Fail("there is no node \"" + path + "\" to set");
            if (over.IsNull())
                slot->list->erase(slot->index);
            else
                MergeNode((*slot->list)[slot->index],
                          ExpandBody(document.at("set").at(path), over, Shape::Node));
        }
    return result;
}

// One child, or as many as it repeats, each with "i" filled in and moved by a step more than the last.
std::vector<Json> ExpandChild(const Json& child, const Reader& at) {
    const Reader repeat = at.Member("repeat");
    if (repeat.IsNull())
        return {ExpandBody(child, at, Shape::Node)};

    constexpr int MostCopies = 10000;
    if (!repeat.Has("count"))
        repeat.Fail("needs the field \"count\"");
    int count = 0;
    Vec3 step(0);
    for (const std::string& key : repeat.Keys())
        if (key == "count")
            count = ReadValue<int>(repeat.Member(key));
        else if (key == "step")
            step = ReadValue<Vec3>(repeat.Member(key));
        else
            repeat.Member(key).Fail("unknown field");
    if (count < 0 || count > MostCopies)
        repeat.Member("count").Fail(fmt::format("expected a count from 0 to {}", MostCopies));

    std::vector<Json> copies;
    for (int i = 0; i < count; ++i) {
        Json copy = child;
        copy.erase("repeat");
        Substitute(copy, Json{{"i", i}});
        Json expanded =
            ExpandBody(copy, Reader(copy, at.File(), UnknownFields::Refuse, at.Field()), Shape::Node);
        Vec3 position(0);
        if (const auto found = expanded.find("position"); found != expanded.end())
            position =
                ReadValue<Vec3>(Reader(*found, at.File(), UnknownFields::Refuse, at.Field() + ".position"));
        position += step * static_cast<float>(i);
        expanded["position"] = {position.x, position.y, position.z};
        copies.push_back(std::move(expanded));
    }
    return copies;
}

} // namespace

std::optional<Json> ExpandFile(std::string_view path, Shape shape) {
    if (!Parse(path))
        return std::nullopt;
    // The file is expanded as if something extended it and passed nothing, so its defaults apply.
    const Json extender{{"extends", std::string(path)}};
    Json expanded = ExpandBase(Reader(extender, std::string(path)), shape);
    CheckFilled(Reader(expanded, Parse(path)->name));
    return expanded;
}

Json ExpandInPlace(const Reader& reader) {
    Json expanded = ExpandBody(reader.Value(), reader, Shape::Asset);
    CheckFilled(Reader(expanded, reader.File(), reader.OnUnknownFields(), reader.Field()));
    return expanded;
}

void ForgetSources() {
    ParsedFiles().clear();
}

} // namespace fortsack
