// The code-page conversions as the program makes them: one call per cell of
// a table of MaxCodeCount rows (the peers draw and the grids store cell by
// cell), and one call per line of a text import of as many lines. Each is
// timed through the platform layer's tables and, for comparison, through an
// ICU converter of the same page opened once, which is how the layer
// converted before it had tables of its own.

#include "platform/win32/CodePages.h"

#include <benchmark/benchmark.h>
#include <unicode/ucnv.h>

#include <memory>
#include <vector>

namespace {

constexpr int kRows = 22001;

// One GBK character a cell, and lines of twelve characters with a tab.
struct Texts {
    std::vector<WideString> wideCells, wideLines;
    std::vector<AnsiString> cells, lines;

    Texts() {
        for (int i = 0; i < kRows; ++i) {
            wideCells.emplace_back(1, static_cast<char16_t>(0x4E00 + i));
            cells.push_back(WideToMultiByte(936, wideCells.back()));
            WideString line;
            for (int k = 0; k < 12; ++k)
                line += static_cast<char16_t>(k == 6 ? u'\t' : 0x4E00 + (i * 12 + k) % 20000);
            wideLines.push_back(line);
            lines.push_back(WideToMultiByte(936, line));
        }
    }
};

const Texts& Data() {
    static const Texts texts;
    return texts;
}

struct IcuCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};

std::unique_ptr<UConverter, IcuCloser> Icu936() {
    UErrorCode err = U_ZERO_ERROR;
    return std::unique_ptr<UConverter, IcuCloser>(ucnv_open("windows-936", &err));
}

WideString IcuRead(UConverter* c, const AnsiString& s) {
    WideString w(s.size(), u'\0');
    UErrorCode err = U_ZERO_ERROR;
    ucnv_resetToUnicode(c);
    w.resize(static_cast<size_t>(ucnv_toUChars(c, reinterpret_cast<UChar*>(w.data()),
                                               static_cast<int32_t>(w.size()), s.data(),
                                               static_cast<int32_t>(s.size()), &err)));
    return w;
}

AnsiString IcuWrite(UConverter* c, const WideString& w) {
    AnsiString s(w.size() * 2 + 1, '\0');
    UErrorCode err = U_ZERO_ERROR;
    ucnv_resetFromUnicode(c);
    s.resize(static_cast<size_t>(ucnv_fromUChars(c, s.data(), static_cast<int32_t>(s.size()),
                                                 reinterpret_cast<const UChar*>(w.data()),
                                                 static_cast<int32_t>(w.size()), &err)));
    return s;
}

template <class In, class F> void Run(benchmark::State& state, const std::vector<In>& in, F f) {
    for (auto _ : state)
        for (const In& x : in)
            benchmark::DoNotOptimize(f(x));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(in.size()));
}

// MultiByteToWide over the cells or the lines, or the ICU converter when Icu.
void BM_Read(benchmark::State& state, std::vector<AnsiString> Texts::*In, bool Icu) {
    auto c = Icu936();
    Run(state, Data().*In,
        [&](const AnsiString& s) { return Icu ? IcuRead(c.get(), s) : MultiByteToWide(936, s); });
}

void BM_Write(benchmark::State& state, std::vector<WideString> Texts::*In, bool Icu) {
    auto c = Icu936();
    Run(state, Data().*In,
        [&](const WideString& w) { return Icu ? IcuWrite(c.get(), w) : WideToMultiByte(936, w); });
}

BENCHMARK_CAPTURE(BM_Read, Cells, &Texts::cells, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, CellsIcu, &Texts::cells, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Write, Cells, &Texts::wideCells, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Write, CellsIcu, &Texts::wideCells, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, Lines, &Texts::lines, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, LinesIcu, &Texts::lines, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Write, Lines, &Texts::wideLines, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Write, LinesIcu, &Texts::wideLines, true)->Unit(benchmark::kMillisecond);

} // namespace
