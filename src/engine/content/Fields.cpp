/*
 * Runs over the authored fields that a Describe listed, passing each value to its type's function
 * to read it from a JSON object, write it or relink it.
 */
#include "engine/content/Fields.h"

#include <algorithm>

namespace fortsack {

void Fields::Read(const Reader& reader, std::initializer_list<std::string_view> handled) const {
    std::vector<bool> seen(authored.size());
    for (const std::string& key : reader.Keys()) {
        if (std::ranges::find(handled, key) != handled.end())
            continue;
        // The first field of a name wins, so a later one of the same name is never read.
        const auto field = std::ranges::find(authored, key, &Field::name);
        if (field == authored.end()) {
            if (reader.OnUnknownFields() == UnknownFields::Refuse)
                reader.Member(key).Fail("unknown field");
            continue;
        }
        field->type->read(reader.Member(key), field->value);
        // A key's presence satisfies a required field. Keys in `handled` never get here, so a
        // field named there must not be required.
        seen[field - authored.begin()] = true;
    }
    for (std::size_t i = 0; i < authored.size(); ++i)
        if (authored[i].required && !seen[i])
            reader.Fail("needs the field \"" + std::string(authored[i].name) + "\"");
}

void Fields::Write(const Writer& writer) const {
    writer.BeginObject();
    for (const Field& field : authored)
        if (field.type->write)
            field.type->write(writer.Member(field.name), field.value);
}

void Fields::Relink(const CloneMap& copies) const {
    for (const Field& field : authored)
        field.type->relink(field.value, copies);
}

} // namespace fortsack
