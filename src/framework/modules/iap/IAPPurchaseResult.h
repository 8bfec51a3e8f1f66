#pragma once

#include <string>

namespace Tarnwick::Common::Modules::IAP {

/// What the store reports of a completed purchase.
class IAPPurchaseResult {
public:
    const std::string& ProductId() const { return _productId; }
    void SetProductId(std::string productId) { _productId = std::move(productId); }
    const std::string& TransactionId() const { return _transactionId; }
    void SetTransactionId(std::string transactionId) { _transactionId = std::move(transactionId); }
    /// In the currency of `IsoCurrencyCode`.
    double LocalizedPrice() const { return _localizedPrice; }
    void SetLocalizedPrice(double localizedPrice) { _localizedPrice = localizedPrice; }
    /// As the store writes it, with its currency sign.
    const std::string& LocalizedPriceString() const { return _localizedPriceString; }
    void SetLocalizedPriceString(std::string text) { _localizedPriceString = std::move(text); }
    const std::string& IsoCurrencyCode() const { return _isoCurrencyCode; }
    void SetIsoCurrencyCode(std::string code) { _isoCurrencyCode = std::move(code); }

private:
    std::string _productId;
    std::string _transactionId;
    double _localizedPrice = 0;
    std::string _localizedPriceString;
    std::string _isoCurrencyCode;
};

} // namespace Tarnwick::Common::Modules::IAP
