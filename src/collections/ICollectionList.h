// The list of melody names as the collection unit fills it (FillCollectionList). The collection
// panel fills its List control through an adapter, and collects the names through another to
// compare them with what the list shows.
#pragma once

#include <string>

class ICollectionList {
 public:
  virtual ~ICollectionList() = default;
  virtual void AddItem(const std::string& strItem) = 0;
  // Scrolls the list so that its first row is the top visible row.
  virtual void PositionToListTop() = 0;
};
