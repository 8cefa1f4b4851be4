// Stream name lists owned by equipment objects: replacement by the caller's
// list (also the object's own), copies and freeing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/stream_lists.h"
#include "host/kvlista.h"

namespace {

std::vector<std::string> Items(void* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list2_length(list); ++i) items.push_back(list2_get_item(list, i, nullptr));
  return items;
}

void* ListOf(const std::vector<std::string>& items) {
  void* list = list2_create();
  for (const std::string& item : items) list2_append_to_end(list, item.c_str(), 0);
  return list;
}

}  // namespace

TEST(StreamLists, ReplacingWithTheOwnListKeepsItsItems) {
  void* own = ListOf({"S1", "S2"});
  // A derived class may hand back the very list it holds: the copy is made
  // before the old list is freed.
  EXPECT_EQ(ReplaceStreamList(own, own), 1);
  EXPECT_EQ(Items(own), (std::vector<std::string>{"S1", "S2"}));
  FreeStreamList(own);
  EXPECT_EQ(own, nullptr);
}

TEST(StreamLists, AnAbsentOrEmptyListChangesNothing) {
  void* own = ListOf({"S1"});
  void* empty = list2_create();
  EXPECT_EQ(ReplaceStreamList(own, nullptr), 0);
  EXPECT_EQ(ReplaceStreamList(own, empty), 0);
  EXPECT_EQ(Items(own), std::vector<std::string>{"S1"});
  FreeStreamList(own);
  FreeStreamList(empty);
}

TEST(StreamLists, CopiesAreNeverShared) {
  void* from_inlets = ListOf({"A"});
  void* inlets = ListOf({"OLD"});
  void* exits = nullptr;
  CopyStreamLists(inlets, exits, from_inlets, nullptr);
  EXPECT_NE(inlets, from_inlets);
  EXPECT_EQ(Items(inlets), std::vector<std::string>{"A"});
  EXPECT_EQ(exits, nullptr);
  FreeStreamList(from_inlets);  // the copy outlives its source
  EXPECT_EQ(Items(inlets), std::vector<std::string>{"A"});
  FreeStreamList(inlets);
}
