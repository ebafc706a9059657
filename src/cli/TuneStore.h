// Tunes on their way into the open collection: an import gathers every tune it reads, then
// stores them all as one edit, so that the import goes in whole or not at all, with one journal
// and one sync however many tunes it holds.
#pragma once

#include <string>
#include <vector>

#include "collections/CollectionFormat.h"
#include "notation/TuneConversion.h"

namespace cli {

class TuneStore {
 public:
  // Takes a converted tune; false when it is not a tune (its error already shown after
  // strWhere). A tune without a name takes strFallback.
  bool Add(const TuneImport& tune, const std::string& strWhere, const std::string& strFallback);
  // Stores every tune taken, as one edit. When the collection refuses it, says that nothing was
  // added and throws the collection's error.
  void Store();

 private:
  std::vector<MelodyRecord> records_;
};

}  // namespace cli
