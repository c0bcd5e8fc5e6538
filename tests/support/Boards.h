#pragma once
// Boards as the tests name them, and as a saved game holds them.
#include <array>
#include <string>

// The number on each of the sixteen squares, row by row; 15 is the hole.
using Board = std::array<int, 16>;

// What every start deals first, the random source starting the same each time.
inline constexpr Board kFirstDeal{14, 7, 10, 12, 2, 11, 13, 9, 3, 4, 0, 1, 8, 6, 5, 15};
// Square i holds number i: a fresh document before any deal.
inline constexpr Board kSolved{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// A saved game's sixty-four bytes: each number as four bytes, the lowest first.
inline std::string SavedBytes(const Board& numbers) {
    std::string bytes;
    for (int n : numbers)
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((static_cast<unsigned>(n) >> shift) & 0xFF);
    return bytes;
}
