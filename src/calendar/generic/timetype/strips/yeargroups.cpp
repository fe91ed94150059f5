/*
 * Finds the start year of a decade, century or other year group, and turns such a start year into
 * the group's number.
 */
#include "calendar/generic/timetype/strips/yeargroups.h"

namespace chronark {

BigInt group_start_year(const BigInt& year, int size) {
    if (year > BigInt(size - 1)) {
        return year - floor_mod(year, size);
    }
    if (year >= BigInt(1)) {
        return 1;
    }
    if (year >= BigInt(2 - size)) {
        return 2 - size;
    }
    // Years before the group of year 0 are mirrored by 1 - year, so one recursion suffices. With
    // size 10, year -15 becomes 16, whose group starts at 10, giving -10 - 8 = -18; group_number
    // turns -18 back into 10.
    return -group_start_year(BigInt(1) - year, size) - (size - 2);
}

BigInt group_number(const BigInt& start_year, int size) {
    if (start_year > BigInt(size - 1)) {
        return start_year;
    }
    if (start_year >= BigInt(2 - size)) {
        return 0;
    }
    return group_number(-start_year - (size - 2), size);
}

}  // namespace chronark
