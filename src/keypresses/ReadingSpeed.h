// The key-reading speeds: five names, the stepping through them and the pause each one gives.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// strSpeeds: cells 1 to 5 hold the speed names; cell 0 is unused.
using SpeedArray = std::array<std::string, 6>;

// The index of the speed the program starts with ("Normal").
inline constexpr uint8_t kStartSpeedIndex = 3;

// Fills the speed cells from "Slower Slow Normal Fast Faster".
SpeedArray PrepareSpeedArray();

// A speed name as the speed label shows it: in the user's language (Translation.h).
std::string SpeedCaption(const std::string& strName);

// The index after one step of ChangeReadingSpeed: uDirection 0 goes up (Faster wraps to Slower),
// 1 goes down (Slower wraps to Faster); any other direction keeps the index.
uint8_t NextSpeedIndex(uint8_t bytSpeedIndex, int32_t uDirection);

// The reader's pause after each clip, in milliseconds, for a speed number 0 (slowest) to 4
// (fastest): (4 - Speed) / 4 * 1400 + 1. A number outside 0..4 counts as the nearer end.
int PronouncingInterval(int16_t Speed);
