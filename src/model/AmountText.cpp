#include "model/AmountText.h"

#include "text/UiText.h"

namespace rpg {

namespace {

// n / 10^k with one decimal: w, then the separator and the digit when r shows one.
std::string wholeAndTenth(int64_t whole, int64_t digit, bool showDigit) {
    std::string text = std::to_string(whole);
    if (showDigit) text += AmountText::DECIMAL_SEPARATOR + std::to_string(digit);
    return text;
}

// The fine form for one unit (10^9, 10^6 or 10^3): up to two decimals, the second one
// dropped when it is 0, and the zero separator when only the second one counts.
std::string fineDecimals(int64_t n, int64_t unit) {
    const int64_t whole = n / unit;
    const int64_t rest = n % unit;
    const int64_t tenth = unit / 10;
    const int64_t hundredth = unit / 100;
    std::string text = std::to_string(whole);
    if (rest >= tenth) {
        const int64_t twoDigits = rest / hundredth;
        if (twoDigits % 10 == 0) {
            text += AmountText::DECIMAL_SEPARATOR + std::to_string(rest / tenth);
        } else {
            text += AmountText::DECIMAL_SEPARATOR + std::to_string(twoDigits);
        }
    } else if (rest >= hundredth) {
        text += AmountText::ZERO_DECIMAL_SEPARATOR + std::to_string(rest / hundredth);
    }
    return text;
}

}  // namespace

std::string AmountText::shortAmount(int64_t n) {
    if (n > 999'999'999) {
        const int64_t rest = n % 1'000'000'000;
        return wholeAndTenth(n / 1'000'000'000, rest / 100'000'000, rest > 99'999'999) + UiText::billionSuffix;
    }
    if (n > 999'999) {
        const int64_t rest = n % 1'000'000;
        return wholeAndTenth(n / 1'000'000, rest / 100'000, rest >= 100'000) + UiText::millionSuffix;
    }
    return std::to_string(n);
}

std::string AmountText::shortAmountFine(int64_t n) {
    if (n > 999'999'999) return fineDecimals(n, 1'000'000'000) + UiText::billionSuffix;
    if (n > 999'999) return fineDecimals(n, 1'000'000) + UiText::millionSuffix;
    if (n >= 10'000) return fineDecimals(n, 1'000) + THOUSAND_SUFFIX;
    return std::to_string(n);
}

}  // namespace rpg
