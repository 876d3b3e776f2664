#pragma once

#include <cstdint>

#include "core/scientific_notation.h"

namespace Game::Data {

// A big number as it is saved: written as stored, normalised when read back.
struct ScientificNotationData {
    double Mantissa = 0;
    std::int32_t Order = 0;

    ScientificNotationData() = default;
    ScientificNotationData(double mantissa, std::int32_t order) : Mantissa(mantissa), Order(order) {}
    explicit ScientificNotationData(ScientificNotation value)
        : Mantissa(value.Mantissa()), Order(value.Order()) {}

    ScientificNotation ToScn() const { return ScientificNotation(Mantissa, Order); }

    friend bool operator==(const ScientificNotationData&, const ScientificNotationData&) = default;
};

}  // namespace Game::Data
