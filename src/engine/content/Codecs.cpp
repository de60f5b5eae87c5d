/*
 * Converts the basic field types to and from JSON, and resolves references to nodes and cloned
 * objects. The codec bodies stay out of the header by being instantiated explicitly for a fixed
 * set of types, and each instance keeps just the branch for its type. `ReadNode` works while
 * content is read, turning a name into a node, whereas `CopyOf` works after cloning, when
 * references have to move over to the copies.
 */
#include "engine/content/Codecs.h"

#include "engine/content/NodeSearch.h"
#include "engine/scene/CloneMap.h"

#include <fmt/format.h>

#include <cmath>

namespace fortsack {

namespace {

// One number fills every axis, so 2 becomes (2, 2, 2). A list may stop short after `fewest`
// numbers, and the axes it leaves out stay 0: for a `Vec3`, [1, 2] becomes (1, 2, 0).
template <int N>
glm::vec<N, float> ReadVector(const Reader& reader, std::size_t fewest) {
    glm::vec<N, float> vector(0);
    if (reader.IsNumber())
        return glm::vec<N, float>(ReadValue<float>(reader));
    const std::size_t size = reader.Size();
    if (size < fewest || size > N)
        reader.Fail(fewest == N ? fmt::format("expected {} numbers", N)
                                : fmt::format("expected {} to {} numbers", fewest, N));
    for (std::size_t i = 0; i < size; ++i)
        vector[static_cast<int>(i)] = ReadValue<float>(reader.Element(i));
    return vector;
}

// Every axis is written, so a vector read from a single number or a short list comes out as a full
// list.
template <int N>
void WriteVector(const Writer& writer, const glm::vec<N, float>& vector) {
    writer.BeginList();
    for (int i = 0; i < N; ++i)
        writer.Append().Number(vector[i]);
}

} // namespace

template <class T>
void BasicCodec<T>::Read(const Reader& reader, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = reader.Bool();
    } else if constexpr (std::floating_point<T>) {
        const double number = reader.Number();
        // The check happens in double, before narrowing: 1e39 fits a double but no float, and
        // converting it first would lose the chance to refuse it.
        if (std::abs(number) > static_cast<double>(std::numeric_limits<T>::max()))
            reader.Fail("the number is too large");
        value = static_cast<T>(number);
    } else if constexpr (std::same_as<T, std::string>) {
        value = reader.Text();
    } else if constexpr (std::same_as<T, Vec2>) {
        value = ReadVector<2>(reader, 2);
    } else if constexpr (std::same_as<T, Vec3>) {
        value = ReadVector<3>(reader, 2);
    } else if constexpr (std::same_as<T, Vec4>) {
        value = ReadVector<4>(reader, 4);
    } else if constexpr (std::same_as<T, Color>) {
        const std::optional<Color> color = Color::Parse(reader.Text());
        if (!color)
            reader.Fail("expected a colour such as \"#2F8CFF\" or \"#2F8CFF80\"");
        value = *color;
    }
}

template <class T>
void BasicCodec<T>::Write(const Writer& writer, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::floating_point<T>) {
        writer.Number(value);
    } else if constexpr (std::same_as<T, std::string>) {
        writer.Text(value);
    } else if constexpr (std::same_as<T, Color>) {
        const std::uint32_t packed = value.Packed();
        // Red sits in the lowest byte and alpha in the highest: 0x80FF8C2F gives 2F, 8C, FF and
        // 80, written "#2F8CFF80". An alpha of 255 is left out, which reads back as opaque.
        const auto channel = [&](int index) { return packed >> (8 * index) & 255; };
        writer.Text(channel(3) == 255 ? fmt::format("#{:02X}{:02X}{:02X}", channel(0), channel(1), channel(2))
                                      : fmt::format("#{:02X}{:02X}{:02X}{:02X}", channel(0), channel(1),
                                                    channel(2), channel(3)));
    } else {
        // Whatever no branch above names is taken for a vector.
        WriteVector(writer, value);
    }
}

// A type that fields use through `BasicCodec` needs its line here, or the program won't link.
template struct BasicCodec<bool>;
template struct BasicCodec<float>;
template struct BasicCodec<double>;
template struct BasicCodec<std::string>;
template struct BasicCodec<Vec2>;
template struct BasicCodec<Vec3>;
template struct BasicCodec<Vec4>;
template struct BasicCodec<Color>;

Node& ReadNode(const Reader& reader) {
    const std::string& path = reader.Text();
    // Names are searched for outward from this node, so without it a reference has no meaning.
    Node* origin = reader.Origin();
    if (!origin)
        reader.Fail("a reference to a node can only be made from a node");
    Node* found = FindNodeNear(*origin, path);
    if (!found)
        reader.Fail("there is no node \"" + path + "\" nearby");
    return *found;
}

// `Codec<Ref>` casts the result back to its own class without a check, so the map must pair each
// object with a copy of the same class.
Object* CopyOf(Object* original, const CloneMap& copies) {
    if (!original)
        return nullptr;
    Object* copy = copies.Find(original);
    return copy ? copy : original;
}

} // namespace fortsack
