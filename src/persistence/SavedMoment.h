// A moment kept in the save as decimal text of whole UTC seconds since 1970, 0 for never.
#pragma once

#include <cstdint>
#include <string_view>

// The moment under key; a missing key is 0. Text that is no moment the game can have written
// (not a whole number, before 1970, after the year 9999) is kept aside as damaged and read as 0,
// so that differences of moments never overflow.
int64_t LoadSavedMoment(std::string_view key);
