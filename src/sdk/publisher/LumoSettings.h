#pragma once

#include "engine/content/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace fortsack {

class Fields;

/// A store product as the publisher SDK knows it.
struct ProductDescriptor {
    std::string ProductId;
    void Describe(Fields& fields);
};

/// The publisher SDK's settings, the data asset "LumoSettings".
class LumoSettings final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The asset; throws when it is missing.
    static std::shared_ptr<LumoSettings> Load();

    /// The first is the product that unlocks every power.
    std::vector<ProductDescriptor> Products;
    /// The product that turns ads off.
    std::string NoAdsBundleId;
};

} // namespace fortsack
