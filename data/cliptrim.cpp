// Trims the silence that the speech synthesiser leaves around a voice clip, so that the reader's
// pause between keys is the pause the user picked and not the synthesiser's padding.
//
//   cliptrim IN.wav OUT.wav
//
// Reads a 16-bit mono PCM WAV file, keeps the spoken part plus a short margin on each side,
// fades the margins in and out so that the cut makes no click, and writes a canonical 44-byte
// header WAV file with the same format.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "shared/LittleEndian.h"

namespace {

constexpr int kThreshold = 330;          // about -40 dB of full scale
constexpr double kMarginSeconds = 0.03;  // kept before and after the spoken part
constexpr double kFadeSeconds = 0.005;

uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<uint32_t>(GetLittleEndian(&b.at(at), 4));
}

uint16_t Le16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<uint16_t>(GetLittleEndian(&b.at(at), 2));
}

void PutLe32(std::vector<unsigned char>& b, std::size_t at, uint32_t v) {
  PutLittleEndian(&b.at(at), v, 4);
}

int Fail(const std::string& text) {
  std::cerr << "cliptrim: " << text << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: cliptrim IN.wav OUT.wav");
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (file.size() < 44 || std::string(file.begin(), file.begin() + 4) != "RIFF" ||
      std::string(file.begin() + 8, file.begin() + 16) != "WAVEfmt " || Le16(file, 20) != 1 ||
      Le16(file, 22) != 1 || Le16(file, 34) != 16 ||
      std::string(file.begin() + 36, file.begin() + 40) != "data") {
    return Fail(std::string(argv[1]) + " is not a 16-bit mono PCM WAV file");
  }
  const uint32_t rate = Le32(file, 24);
  const std::size_t count = std::min<std::size_t>(Le32(file, 40), file.size() - 44) / 2;
  std::vector<int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    samples[i] = static_cast<int16_t>(Le16(file, 44 + 2 * i));
  }

  auto loud = [](int16_t s) { return std::abs(s) > kThreshold; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  if (first == samples.end()) return Fail(std::string(argv[1]) + " holds no speech");
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
  const auto margin = static_cast<std::ptrdiff_t>(kMarginSeconds * rate);
  const auto begin = std::max(samples.begin(), first - margin);
  const auto end = std::min(samples.end(), last + margin);
  std::vector<int16_t> kept(begin, end);

  const std::size_t fade = std::min(kept.size() / 2, static_cast<std::size_t>(kFadeSeconds * rate));
  for (std::size_t i = 0; i < fade; ++i) {
    const double gain = static_cast<double>(i) / static_cast<double>(fade);
    kept[i] = static_cast<int16_t>(kept[i] * gain);
    kept[kept.size() - 1 - i] = static_cast<int16_t>(kept[kept.size() - 1 - i] * gain);
  }

  std::vector<unsigned char> out(file.begin(), file.begin() + 44);
  const auto dataBytes = static_cast<uint32_t>(kept.size() * 2);
  PutLe32(out, 16, 16);  // plain PCM format chunk, as the header above is laid out
  PutLe32(out, 40, dataBytes);
  PutLe32(out, 4, 36 + dataBytes);
  for (int16_t s : kept) {
    const auto u = static_cast<uint16_t>(s);
    out.push_back(static_cast<unsigned char>(u & 0xFF));
    out.push_back(static_cast<unsigned char>(u >> 8));
  }
  std::ofstream o(argv[2], std::ios::binary | std::ios::trunc);
  o.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  o.close();
  if (!o) return Fail(std::string("cannot write ") + argv[2]);
  return 0;
}
