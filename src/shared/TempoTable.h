// The preview tempos: sixteen values in beats per minute and the stepping through them.
#pragma once

#include <array>
#include <cstdint>

// bytTempos: cells 1 to 16 hold the tempos; cell 0 is unused.
using TempoArray = std::array<uint8_t, 17>;

// The index of the tempo the program starts with (100 beats per minute).
inline constexpr int kStartTempoIndex = 9;

// Fills the tempo cells from the tempo list "40 45 50 ... 225".
TempoArray PrepareTempoArray();

// The index after one step of ChangeTempo: uDirection 0 goes up (16 wraps to 1), 1 goes down
// (1 wraps to 16); any other direction keeps the index.
int NextTempoIndex(int varTempoIndex, int32_t uDirection);
