/*
 * Tests an index sort and some small list helpers. SortIndex leaves the keys alone and rearranges
 * a list of positions into them; its order among equal keys is part of what is tested, so a
 * replacement that merely sorts correctly would fail. That order is pinned twice, by a small table
 * and by ReferenceSort, a plain recursive version run on generated keys. The helpers are checked
 * mainly at their limits: counts that are zero, negative or too large, and empty strings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/ListHelpers.h"
#include "core/Sorting.h"

namespace gs {
namespace {

using Keys = std::vector<std::int16_t>;
using Index = std::vector<int>;

// count says how many leading entries of index take part; those after it keep their places.
struct SortCase {
  Keys keys;
  Index index;
  int count;
  bool descending;
  Index expected;
};

// Worked through the steps by hand; equal keys end in exactly these orders.
TEST(SortIndex, GivesTheWorkedOrders) {
  // The first case: the pivot is the key at position (0 + 3) / 2 = 1, which is 3. The ends 5 and 1
  // are swapped, giving 3, 1, 2, 0, and the middle entry stays. The right part then holds two keys
  // of 5 with pivot 5; both scans stop at once and swap them, giving 3, 1, 0, 2. Equal keys thus
  // change places.
  const std::vector<SortCase> cases = {
      {{5, 3, 5, 1}, {0, 1, 2, 3}, 4, false, {3, 1, 0, 2}},
      {{5, 3, 5, 1}, {0, 1, 2, 3}, 4, true, {2, 0, 1, 3}},
      {{2, 2, 2}, {0, 1, 2}, 3, false, {2, 1, 0}},
      {{1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, 5, false, {0, 1, 2, 3, 4}},
      {{5, 3, 5, 1}, {0, 1, 2, 3}, 2, false, {1, 0, 2, 3}},  // only the first two
      {{5, 3, 5, 1}, {0, 1, 2, 3}, 1, false, {0, 1, 2, 3}},  // below 2: untouched
      {{5, 3, 5, 1}, {3, 2, 1, 0}, 0, true, {3, 2, 1, 0}},
      {{5, 3, 5, 1}, {0, 1, 2, 3}, -4, false, {0, 1, 2, 3}},
      {{5, 3, 5, 1}, {0, 1, 2, 3}, 100, false, {3, 1, 0, 2}},  // count cut to the index
      // entries 7 and -1 lie outside the keys and sort as key 0
      {{5, 3}, {0, 7, -1, 1}, 4, false, {-1, 7, 1, 0}},
      {{-32768, 32767, 0}, {0, 1, 2}, 3, false, {0, 2, 1}},
      {{-32768, 32767, 0}, {0, 1, 2}, 3, true, {1, 2, 0}},
  };
  for (const auto& c : cases) {
    // The sort works in place, so it gets a copy of the constant table's index.
    Index index = c.index;
    SortIndex(c.keys, index, c.count, c.descending);
    EXPECT_EQ(index, c.expected) << "count " << c.count
                                 << (c.descending ? " descending" : " ascending") << " first key "
                                 << c.keys[0];
  }
}

// The steps transcribed literally, recursion and all, as the order to compare with.
void ReferenceSort(const Keys& keys, Index& index, int lo, int hi, bool descending) {
  if (lo == hi) return;
  // Keys are reached through the index, so a swap of two index entries changes what the scans read
  // next.
  auto key = [&](int e) {
    return keys[static_cast<std::size_t>(index[static_cast<std::size_t>(e)])];
  };
  // The pivot is kept as a value and not as a position, because the swaps may move the entry it
  // came from.
  const int pivot = key((lo + hi) / 2);
  int i = lo, j = hi;
  do {
    // The comparisons are strict, so a key equal to the pivot stops both scans and is swapped;
    // with <= or >= equal keys would end in another order. The tests against hi and lo keep both
    // scans inside the range.
    if (descending) {
      while (key(i) > pivot && i < hi) ++i;
      while (key(j) < pivot && j > lo) --j;
    } else {
      while (key(i) < pivot && i < hi) ++i;
      while (key(j) > pivot && j > lo) --j;
    }
    // When both scans meet, the entry is swapped with itself and both still step on; without that
    // step the loop would not end.
    if (i <= j) {
      std::swap(index[static_cast<std::size_t>(i)], index[static_cast<std::size_t>(j)]);
      ++i;
      --j;
    }
  } while (i <= j);
  // The scans have crossed, so the parts lo..j and i..hi do not overlap, and an entry left between
  // them is in place. Parts of fewer than two entries are skipped, so the recursion ends.
  if (lo < j) ReferenceSort(keys, index, lo, j, descending);
  if (i < hi) ReferenceSort(keys, index, i, hi, descending);
}

TEST(SortIndex, LargerInputsAreSortedPermutationsInTheStepsOrder) {
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    // Unsigned arithmetic wraps by definition and the seed is fixed, so every run sees the same
    // keys. The results lie in 0..32767.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) & 0x7fff);
  };
  for (int size : {2, 3, 17, 100, 500}) {
    // The spread sets how many keys are equal: 3 gives keys from -1 to 1 and so long runs of
    // equals, 40 gives -20 to 19, and 65536 gives -32768 to -1. All fit in 16 bits.
    for (int spread : {3, 40, 65536}) {
      for (bool descending : {false, true}) {
        Keys keys(static_cast<std::size_t>(size));
        for (auto& k : keys) k = static_cast<std::int16_t>(next() % spread - spread / 2);
        Index index(static_cast<std::size_t>(size));
        FillSequence(index, 0, size);
        Index expected = index;
        ReferenceSort(keys, expected, 0, size - 1, descending);

        SortIndex(keys, index, size, descending);
        EXPECT_EQ(index, expected) << "size " << size << " spread " << spread;

        // Ordered keys alone would not show an entry lost or doubled; sorting the entries back
        // must give 0 to size - 1 again.
        Index sortedEntries = index;
        std::sort(sortedEntries.begin(), sortedEntries.end());
        Index identity(static_cast<std::size_t>(size));
        FillSequence(identity, 0, size);
        EXPECT_EQ(sortedEntries, identity) << "size " << size << " spread " << spread;
        for (std::size_t k = 1; k < index.size(); ++k) {
          const int a = keys[static_cast<std::size_t>(index[k - 1])];
          const int b = keys[static_cast<std::size_t>(index[k])];
          EXPECT_TRUE(descending ? a >= b : a <= b) << "size " << size << " at " << k;
        }
      }
    }
  }
}

TEST(SortIndex, AlreadySortedLongInputStaysInOrder) {
  const int size = 20000;
  Keys keys(static_cast<std::size_t>(size));
  for (int k = 0; k < size; ++k)
    keys[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k - 10000);
  Index index(static_cast<std::size_t>(size));
  FillSequence(index, 0, size);
  // The keys rise from -10000 to 9999 and are all different, so descending order has one answer:
  // the index reversed, from 19999 down to 0.
  SortIndex(keys, index, size, true);
  EXPECT_EQ(index.front(), size - 1);
  EXPECT_EQ(index.back(), 0);
  EXPECT_TRUE(std::is_sorted(index.begin(), index.end(), std::greater<int>()));
}

TEST(FillSequence, SetsStartPlusPosition) {
  Index values(5, -9);
  FillSequence(values, 1, 3);
  EXPECT_EQ(values, (Index{1, 2, 3, -9, -9}));
  FillSequence(values, -2, 5);
  EXPECT_EQ(values, (Index{-2, -1, 0, 1, 2}));

  Index small(3, -9);
  // The count is cut to the length of the list: ten are asked for, three are set.
  FillSequence(small, 7, 10);
  EXPECT_EQ(small, (Index{7, 8, 9}));
  FillSequence(small, 0, 0);
  FillSequence(small, 0, -1);
  EXPECT_EQ(small, (Index{7, 8, 9}));
}

TEST(FirstCharCode, IsTheUnsignedCodeOrMinusOne) {
  EXPECT_EQ(FirstCharCode(""), -1);
  EXPECT_EQ(FirstCharCode("Yes"), 89);
  EXPECT_EQ(FirstCharCode("\x1b"), 27);
  // Built from a std::string because a plain literal would end at the zero byte and count as
  // empty. A zero character gives 0, no character -1.
  EXPECT_EQ(FirstCharCode(std::string(1, '\0') + "H"), 0);
  EXPECT_EQ(FirstCharCode("\xE9x"), 233);
}

// The run is the count elements that end at last, from last - count + 1 on. The expected value is
// a position in that run counted from 1, and 0 means that all of it is empty.
struct LastCase {
  std::vector<std::string> items;
  std::size_t last;
  int count;
  int expected;
};

TEST(LastNonEmpty, GivesThePositionWithinTheRun) {
  const std::vector<std::string> list = {"", "a", "", "b", "", ""};
  // Positions follow the start of the run even when it lies outside the list: with last 3 and
  // count 6 the run covers elements -2 to 3, so "b" at element 3 is position 6. With last 9 and
  // count 9 it starts at element 1, and "b" is position 3.
  const std::vector<LastCase> cases = {
      {list, 5, 5, 3},  // elements 1..5: the last non-empty is element 3
      {list, 2, 2, 1},  // elements 1..2
      {list, 5, 2, 0},  // elements 4..5 are empty
      {list, 3, 1, 1}, {{"", "", ""}, 2, 3, 0},
      {list, 5, 0, 0}, {{"", " "}, 1, 2, 2},  // a blank is not empty
      {list, 9, 9, 3},                        // elements beyond the array count as empty
      {list, 3, 6, 6},                        // the run starts before element 0
      {{}, 0, 4, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LastNonEmpty(c.items, c.last, c.count), c.expected)
        << "last " << c.last << " count " << c.count;
  }
}

}  // namespace
}  // namespace gs
