/*
 * Lets content name layers instead of numbering them. `LayerNames` holds the numbers and rejects
 * any that are out of range or used twice, `ReadLayer` looks up one name, and the codec joins a
 * list of names into a mask.
 */
#include "engine/scene/Layers.h"

#include "engine/content/Registered.h"

#include <set>

namespace fortsack {

/// The names of the layers, which content uses in place of their numbers.
class LayerNames final : public Asset {
public:
    void Describe(Fields& fields) override { fields.Required("numbers", numbers); }

    void Loaded() override {
        std::set<int> used;
        for (const auto& [name, number] : numbers) {
            if (number < 0 || number >= LayerCount)
                throw std::invalid_argument("layer \"" + name + "\" must have a number from 0 to " +
                                            std::to_string(LayerCount - 1));
            if (!used.insert(number).second)
                throw std::invalid_argument("two layers have the number " + std::to_string(number));
        }
    }

    std::map<std::string, int> numbers;
};

template class Registered<LayerNames>;

int ReadLayer(const Reader& reader) {
    const std::string& name = reader.Text();
    std::shared_ptr<LayerNames> names;
    try {
        names = Content::Load<LayerNames>("Settings/Layers");
    } catch (const ContentError& error) {
        // Reports the failure through the reader that holds the layer's name. The lookup below
        // relies on `Fail` not returning, as `names` is still null here.
        reader.Fail(error.what());
    }
    const auto found = names->numbers.find(name);
    if (found == names->numbers.end())
        reader.Fail("there is no layer \"" + name + "\"");
    return found->second;
}

void Codec<LayerMask>::Read(const Reader& reader, LayerMask& mask) {
    // The listed layers replace what the mask held before, and an empty list leaves `LayerMask{}`.
    mask = {};
    for (std::size_t i = 0; i < reader.Size(); ++i)
        mask = mask | LayerMask::Of(ReadLayer(reader.Element(i)));
}

} // namespace fortsack
