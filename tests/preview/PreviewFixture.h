// Shared fixture of the preview tests: a temporary program folder with a template and a small
// tone bank written by the test, the data paths pointing into it, and every message box shown
// recorded instead of printed.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shared/DataPaths.h"
#include "shared/MessageBox.h"

struct ShownMessage {
  MessageIcon icon;
  std::string title;
  std::string text;
};

class RecordingMessageBox : public IMessageBox {
 public:
  void Show(MessageIcon icon, const std::string& strTitle, const std::string& strText) override {
    shown.push_back({icon, strTitle, strText});
  }
  std::vector<ShownMessage> shown;
};

inline void PutLe32(std::vector<char>& bytes, std::size_t at, uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline uint32_t GetLe32(const std::vector<char>& bytes, std::size_t at) {
  uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

inline int16_t GetSample(const std::vector<char>& bytes, std::size_t at) {
  return static_cast<int16_t>(static_cast<unsigned char>(bytes[at]) |
                              (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

inline std::vector<char> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The 44-byte header of an empty 16-bit mono PCM file at 22100 samples per second.
inline std::vector<char> TemplateBytes() {
  std::vector<char> bytes(44, 0);
  const std::string tags = "RIFF....WAVEfmt ";
  std::copy(tags.begin(), tags.end(), bytes.begin());
  PutLe32(bytes, 4, 36);
  PutLe32(bytes, 16, 16);
  bytes[20] = 1;  // PCM
  bytes[22] = 1;  // mono
  PutLe32(bytes, 24, 22100);
  PutLe32(bytes, 28, 44200);
  bytes[32] = 2;
  bytes[34] = 16;
  const std::string data = "data";
  std::copy(data.begin(), data.end(), bytes.begin() + 36);
  return bytes;
}

// A tone bank of 37 entries. Every entry starts as the same number of samples of one constant
// value (tone k holds 100 * k, the rest 0); tests then change single index fields.
class ToneBank {
 public:
  explicit ToneBank(int32_t samplesPerTone = 2000) {
    bytes_.assign(kIndexBytes, 0);
    for (int k = 1; k <= 37; ++k) {
      const auto first = static_cast<uint32_t>(bytes_.size());
      SetEntry(k, static_cast<int32_t>(first + 1), samplesPerTone * 2);
      const int16_t value = k == 37 ? 0 : static_cast<int16_t>(100 * k);
      for (int32_t i = 0; i < samplesPerTone; ++i) AppendSample(value);
    }
  }
  void SetEntry(int k, int32_t position, int32_t length) {
    PutLe32(bytes_, static_cast<std::size_t>(k - 1) * 8, static_cast<uint32_t>(position));
    PutLe32(bytes_, static_cast<std::size_t>(k - 1) * 8 + 4, static_cast<uint32_t>(length));
  }
  // Appends samples at the end of the file and points tone k at them.
  void SetTone(int k, const std::vector<int16_t>& samples) {
    SetEntry(k, static_cast<int32_t>(bytes_.size() + 1), static_cast<int32_t>(samples.size() * 2));
    for (int16_t s : samples) AppendSample(s);
  }
  void AppendSample(int16_t s) {
    bytes_.push_back(static_cast<char>(static_cast<uint16_t>(s) & 0xFF));
    bytes_.push_back(static_cast<char>(static_cast<uint16_t>(s) >> 8));
  }
  std::size_t Size() const { return bytes_.size(); }
  void Write(const std::filesystem::path& path) const { WriteBytes(path, bytes_); }

 private:
  static constexpr std::size_t kIndexBytes = 37 * 8;
  std::vector<char> bytes_;
};

class PreviewTest : public ::testing::Test {
 public:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("tonvale-preview-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    BuildDataPaths(folder_.string(), ProgramCopy::Working, UserPlaces{});
    WriteBytes(gstrMelodyDat, TemplateBytes());
    bank_.Write(gstrTonesFile);
    messages_.shown.clear();
    gMessageBox = &messages_;
  }
  void TearDown() override {
    gMessageBox = nullptr;
    std::filesystem::remove_all(folder_);
  }
  void WriteBank() { bank_.Write(gstrTonesFile); }
  std::vector<char> Wav() const { return ReadBytes(gstrMelodyWav); }

  std::filesystem::path folder_;
  ToneBank bank_;
  RecordingMessageBox messages_;
};
