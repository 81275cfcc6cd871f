#pragma once

#include <cstdint>
#include <string>

namespace rpg {

// The short amount texts of gold, prices and costs, with the interface's unit suffixes.
class AmountText {
public:
    // The separator written before a first decimal digit that is not zero, and the one
    // written when it is zero ("1.05M").
    static constexpr const char* DECIMAL_SEPARATOR = ".";
    static constexpr const char* ZERO_DECIMAL_SEPARATOR = ".0";
    static constexpr const char* THOUSAND_SUFFIX = "k";

    // Billions and millions with one truncated decimal ("1.5M"), else the plain number.
    static std::string shortAmount(int64_t n);
    // Billions, millions and thousands with up to two truncated decimals ("1.05M",
    // "15.5k"); below 10,000 the plain number.
    static std::string shortAmountFine(int64_t n);
};

}  // namespace rpg
