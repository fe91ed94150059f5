#pragma once

#include "general/bigint.h"

#include <string>

namespace chronark {

// A length as whole days and the seconds left over.
struct DurationPair {
    BigInt days;
    BigInt seconds;

    friend bool operator==(const DurationPair&, const DurationPair&) = default;
};

// A unit of the length texts: its plural and singular words (translated once, when the
// unit is first used, after the catalogues are installed), its count of a pair and the
// pair left for the following units.
struct DurationType {
    std::string name;
    std::string single_name;
    BigInt (*value_fn)(const DurationPair&);
    DurationPair (*remainder_fn)(const DurationPair&);
};

// A year is 365 days.
const DurationType& YEARS();
const DurationType& DAYS();
const DurationType& HOURS();
const DurationType& MINUTES();
const DurationType& SECONDS();

}  // namespace chronark
