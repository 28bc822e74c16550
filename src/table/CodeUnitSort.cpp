// TCodes::Sort, the exchange sort of the scheme buffer by front code.
//
// The result is exactly that of the exchange sort below, including the
// order in which rows of equal front end up, which saved schemes carry
// (it is not stable: fronts 2 (a), 2 (b), 1 come out as 1, 2 (b), 2 (a)):
//
//   for i := 0 to Count - 1 do
//     for j := i + 1 to Count - 1 do
//       if Items[i].Front > Items[j].Front then exchange Items[i], Items[j]
//
// Pass i keeps the entry at i as a champion and hands it on at every entry
// of smaller front, taking that entry in its place: the entries of the
// chain of ever smaller fronts after i each move one link along it, and the
// last of them ends at i. Entries whose front is not below the champion's
// are never touched, so a pass may skip any run of entries that holds no
// front below it. The entries are taken in blocks of 8, the blocks in groups
// of 16, each with a lower bound of the fronts in it; a pass steps over the
// groups and blocks whose bound is not below the champion's front and works
// through the others entry by entry, as the double loop does. A sorted table
// so costs about Count * Count / 256 bound tests in place of the double
// loop's Count * Count / 2 comparisons, and an edited one (a few rows out of
// place) little more; a table in random order, whose chains are long, still
// makes about as many steps as the double loop, but without its
// mispredicted branches.

#include "table/CodeUnit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace {

constexpr Integer BlockSize = 8;  // entries of a block
constexpr Integer GroupSize = 16; // blocks of a group
constexpr Integer MaxBlocks = (MaxCodeCount + BlockSize - 1) / BlockSize;
constexpr Integer MaxGroups = (MaxBlocks + GroupSize - 1) / GroupSize;

static_assert(sizeof(TCodePair) == sizeof(std::uint32_t));

// The double loop's inner steps for j from From to To - 1 with the entry
// Champion at i: every entry of smaller front takes the champion's place
// and hands it its own. Returns the smallest front left in the range. The
// steps are free of branches: in a table in random order every other
// comparison may lead to an exchange.
Word ExchangeRun(TCodePair* Items, Integer From, Integer To, TCodePair& Champion) {
    auto champion = std::bit_cast<std::uint32_t>(Champion);
    Word front = Champion.Front;
    Word lowest = 0xFFFF;
    for (Integer k = From; k < To; ++k) {
        const auto entry = std::bit_cast<std::uint32_t>(Items[k]);
        const Word entryFront = Items[k].Front;
        // All ones when the entry and the champion trade places.
        const std::uint32_t trade = 0u - static_cast<std::uint32_t>(entryFront < front);
        const std::uint32_t difference = (entry ^ champion) & trade;
        const auto left = std::bit_cast<TCodePair>(entry ^ difference);
        champion ^= difference;
        front = std::min(front, entryFront);
        Items[k] = left;
        lowest = std::min(lowest, left.Front);
    }
    Champion = std::bit_cast<TCodePair>(champion);
    return lowest;
}

} // namespace

void TCodes::Sort() {
    // A Count beyond the record (a loaded file is not checked) sorts the
    // whole record and no further.
    const Integer n = std::min(FScheme.Count, MaxCodeCount);
    if (n <= 1)
        return;
    TCodePair* items = FScheme.Items.data();
    const Integer blocks = (n + BlockSize - 1) / BlockSize;
    auto blockEnd = [n](Integer b) { return std::min(n, (b + 1) * BlockSize); };

    // Lower bounds of the fronts of each block's and each group's entries
    // that lie after the current pass's i: every change a pass makes
    // after i hands an entry a larger front, so a bound stays a bound until
    // its block is worked through again.
    std::array<Word, MaxBlocks> blockLow;
    std::array<Word, MaxGroups> groupLow;
    groupLow.fill(0xFFFF);
    for (Integer b = 0; b < blocks; ++b) {
        Word low = 0xFFFF;
        for (Integer k = b * BlockSize; k < blockEnd(b); ++k)
            low = std::min(low, items[k].Front);
        blockLow[b] = low;
        groupLow[b / GroupSize] = std::min(groupLow[b / GroupSize], low);
    }
    auto boundGroup = [&](Integer g) {
        const Integer last = std::min(blocks, (g + 1) * GroupSize);
        groupLow[g] = *std::min_element(&blockLow[g * GroupSize], &blockLow[0] + last);
    };

    for (Integer i = 0; i + 1 < n; ++i) {
        TCodePair champion = items[i];
        // The rest of the block after i, entry by entry.
        Integer b = (i + 1) / BlockSize;
        blockLow[b] = ExchangeRun(items, i + 1, blockEnd(b), champion);
        bool touched = true; // a block of the group of b changed
        for (++b; b < blocks; ++b) {
            if (b % GroupSize == 0) {
                if (touched)
                    boundGroup(b / GroupSize - 1);
                touched = false;
                while (b < blocks && groupLow[b / GroupSize] >= champion.Front)
                    b += GroupSize;
                if (b >= blocks)
                    break;
            }
            if (blockLow[b] < champion.Front) {
                blockLow[b] = ExchangeRun(items, b * BlockSize, blockEnd(b), champion);
                touched = true;
            }
        }
        // A pass that runs to the end leaves off in the last group.
        if (touched)
            boundGroup((blocks - 1) / GroupSize);
        items[i] = champion;
    }
}
