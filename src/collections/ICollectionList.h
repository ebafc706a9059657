// The list of melody names as the collection unit fills it. The List control implements it.
#pragma once

#include <string>

class ICollectionList {
 public:
  virtual ~ICollectionList() = default;
  virtual void AddItem(const std::string& strItem) = 0;
  // Scrolls the list so that its first row is the top visible row.
  virtual void PositionToListTop() = 0;
};
