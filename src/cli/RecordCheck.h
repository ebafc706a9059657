// Every reader of a collection's records on the command line checks each record before it uses
// it: a record damaged outside the program is reported with its melody's number and left out,
// and a name is printed as one line, its control characters shown as "?".
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace cli {

class RecordCheck {
 public:
  // True when melody n's record may be used; otherwise says on standard error why not.
  bool Sound(std::int32_t n, std::span<const std::uint8_t> record);
  // The record's trimmed name as one line of text; a name holding control characters (which
  // the program never stores) is reported as damage too.
  std::string Name(std::int32_t n, std::span<const std::uint8_t> record);
  // How many melodies were left out, and the message that ends a command that met damaged
  // records or names (empty when it met none).
  int LeftOut() const { return leftOut_; }
  int Damaged() const { return damaged_; }
  std::string Summary() const;

 private:
  int leftOut_ = 0;
  int damaged_ = 0;  // left out, or with a damaged name
};

}  // namespace cli
