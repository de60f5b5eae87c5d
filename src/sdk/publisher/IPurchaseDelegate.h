#pragma once

#include <string>

namespace fortsack {

/// Hears how the publisher SDK's purchase core fares.
class IPurchaseDelegate {
public:
    virtual ~IPurchaseDelegate() = default;
    virtual void OnInitializeSuccess() = 0;
    virtual void OnInitializeFailure(const std::string& reason) = 0;
    virtual void OnPurchaseComplete(const std::string& productId) = 0;
    virtual void OnPurchaseFailure(const std::string& productId, const std::string& reason,
                                   const std::string& transactionId) = 0;
};

} // namespace fortsack
