// The sort against the literal exchange sort: the same entries in the same
// places, rows of equal front included, on the inputs a scheme meets.
#include "table/CodeUnit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>

namespace {

// The exchange sort as the scheme format was first written with it.
void LiteralSort(TSchemeRecord& R) {
    const Integer n = std::min(R.Count, MaxCodeCount);
    for (Integer i = 0; i < n; ++i)
        for (Integer j = i + 1; j < n; ++j)
            if (R.Items[i].Front > R.Items[j].Front)
                std::swap(R.Items[i], R.Items[j]);
}

// The first entry where the two records differ, or "" when they do not.
std::string FirstDifference(const TSchemeRecord& A, const TSchemeRecord& B) {
    for (size_t k = 0; k < A.Items.size(); ++k)
        if (A.Items[k].Front != B.Items[k].Front || A.Items[k].Back != B.Items[k].Back)
            return "entry " + std::to_string(k) + ": " + std::to_string(A.Items[k].Front) + "/" +
                   std::to_string(A.Items[k].Back) + " against " +
                   std::to_string(B.Items[k].Front) + "/" + std::to_string(B.Items[k].Back);
    return "";
}

class CodeUnitSortTest : public ::testing::Test {
protected:
    std::unique_ptr<TCodes> Codes = std::make_unique<TCodes>();
    std::unique_ptr<TCodes> Literal = std::make_unique<TCodes>();
    std::mt19937 Random{20};

    // Fronts from Pick(k) for the rows 0 to Count - 1, each row's Back its
    // own number, so that rows of equal front stay told apart; the entries
    // after Count hold rows too, which the sort must not touch.
    template <class F> void Fill(Integer Count, F Pick) {
        Codes->FScheme.Count = Count;
        for (Integer k = 0; k < MaxCodeCount; ++k)
            Codes->FScheme.Items[k] = {Pick(k), static_cast<Word>(k)};
    }
    void SortByFront(Integer Count) {
        std::stable_sort(Codes->FScheme.Items.begin(), Codes->FScheme.Items.begin() + Count,
                         [](TCodePair a, TCodePair b) { return a.Front < b.Front; });
    }
    // Exchanges Pairs random pairs of rows.
    void ExchangeRows(Integer Count, Integer Pairs) {
        for (Integer p = 0; p < Pairs; ++p)
            std::swap(Codes->FScheme.Items[Random() % Count],
                      Codes->FScheme.Items[Random() % Count]);
    }
    // Takes Rows random rows out and puts each back at a random place.
    void MoveRows(Integer Count, Integer Rows) {
        auto* items = Codes->FScheme.Items.data();
        for (Integer m = 0; m < Rows; ++m) {
            const Integer from = static_cast<Integer>(Random() % Count);
            const Integer to = static_cast<Integer>(Random() % Count);
            if (from < to)
                std::rotate(items + from, items + from + 1, items + to + 1);
            else
                std::rotate(items + to, items + from, items + from + 1);
        }
    }
    void ExpectTheLiteralResult(const std::string& What) {
        Literal->FScheme = Codes->FScheme;
        LiteralSort(Literal->FScheme);
        Codes->Sort();
        EXPECT_EQ(FirstDifference(Codes->FScheme, Literal->FScheme), "") << What;
    }
};

TEST_F(CodeUnitSortTest, EveryShortRowOfThreeFrontsEndsAsTheExchangeSortLeavesIt) {
    // Every sequence of the fronts 0x7FFF, 0x8000 and 0xFFFF up to 8 rows:
    // the unsigned order and every way equal fronts can meet.
    const Word fronts[] = {0x7FFF, 0x8000, 0xFFFF};
    for (Integer count = 0; count <= 8; ++count) {
        Integer sequences = 1;
        for (Integer k = 0; k < count; ++k)
            sequences *= 3;
        for (Integer s = 0; s < sequences; ++s) {
            Integer digits = s;
            Fill(count, [&](Integer k) {
                if (k >= count)
                    return Word(0x1234);
                const Word f = fronts[digits % 3];
                digits /= 3;
                return f;
            });
            ExpectTheLiteralResult(std::to_string(count) + " rows, sequence " + std::to_string(s));
            if (HasFailure())
                return;
        }
    }
}

TEST_F(CodeUnitSortTest, LongTablesEndAsTheExchangeSortLeavesThem) {
    // Sizes around the sort's runs of 8 and 128 entries, up to a full record.
    const Integer sizes[] = {9, 17, 127, 129, 1000, 4097, MaxCodeCount};
    // Front ranges: few fronts (many equal ones), GBK's double-byte codes,
    // and every 16-bit value.
    const std::pair<Word, Word> ranges[] = {{0x7FFE, 0x8001}, {0x8140, 0xFEFE}, {0, 0xFFFF}};
    for (Integer count : sizes) {
        for (auto [low, high] : ranges) {
            auto pick = [&, low = low, high = high](Integer) {
                return static_cast<Word>(low + Random() % (high - low + 1u));
            };
            const std::string what = std::to_string(count) + " rows, fronts " +
                                     std::to_string(low) + " to " + std::to_string(high);
            // The literal sort of a random full record takes most of a
            // second: one range of it is enough.
            if (count < MaxCodeCount || low == 0x7FFE) {
                Fill(count, pick);
                ExpectTheLiteralResult(what + ", random");
            }
            Fill(count, pick);
            SortByFront(count);
            ExpectTheLiteralResult(what + ", sorted");
            Fill(count, pick);
            SortByFront(count);
            ExchangeRows(count, count / 200 + 1);
            ExpectTheLiteralResult(what + ", 1% of the rows exchanged");
            Fill(count, pick);
            SortByFront(count);
            MoveRows(count, count / 100 + 1);
            ExpectTheLiteralResult(what + ", 1% of the rows moved");
            Fill(count, pick);
            SortByFront(count);
            std::reverse(Codes->FScheme.Items.begin(), Codes->FScheme.Items.begin() + count / 8);
            ExpectTheLiteralResult(what + ", its first eighth reversed");
        }
    }
}

} // namespace
