#pragma once
// The text of one string-grid cell, held in 8 bytes: a scheme's grids hold
// 22,002 rows of two columns each, four grids at a time, and almost every
// cell is a character or two (or a row number), so that a string object of
// 32 bytes per cell would make up most of the table's memory.
//
// A text of up to 7 code units below 0x100 is kept in place as bytes; a
// UTF-16 text of up to 3 units in place as units; any other text in a
// string on the heap. Every text, with any unit (NUL included), reads back
// exactly as written.
//
// The word: bit 0 set for a text in place, clear for the heap string's
// address (aligned, so its low bit is 0). In place, bit 1 tells units from
// bytes, bits 2 to 7 hold the length, the bytes follow from bit 8 and the
// units from bit 16, the first lowest.

#include <cstddef>
#include <cstdint>
#include <string>

template <class C> class TCellText {
public:
    using String = std::basic_string<C>;

    TCellText() = default;
    explicit TCellText(const String& Text) { Put(Text); }
    TCellText(const TCellText& Other) : FWord(Other.FWord) {
        if (!Inline())
            FWord = HeapWord(new String(*Other.Heap()));
    }
    TCellText(TCellText&& Other) noexcept : FWord(Other.FWord) { Other.FWord = EmptyWord; }
    TCellText& operator=(const TCellText& Other) {
        if (this != &Other) {
            if (Other.Inline()) {
                Release();
                FWord = Other.FWord;
            } else {
                Put(*Other.Heap());
            }
        }
        return *this;
    }
    TCellText& operator=(TCellText&& Other) noexcept {
        if (this != &Other) {
            Release();
            FWord = Other.FWord;
            Other.FWord = EmptyWord;
        }
        return *this;
    }
    ~TCellText() { Release(); }

    TCellText& operator=(const String& Text) {
        Put(Text);
        return *this;
    }

    String Get() const {
        if (!Inline())
            return *Heap();
        C units[MaxBytes];
        const std::size_t n = Unpack(units);
        return String(units, n);
    }
    bool Empty() const { return FWord == EmptyWord; }
    bool operator==(const String& Text) const {
        if (!Inline())
            return *Heap() == Text;
        C units[MaxBytes];
        const std::size_t n = Unpack(units);
        return Text.size() == n && Text.compare(0, n, units, n) == 0;
    }

private:
    static constexpr std::uint64_t EmptyWord = 1; // in place, bytes, length 0
    static constexpr std::size_t MaxBytes = 7;
    static constexpr std::size_t MaxUnits = 3;

    std::uint64_t FWord = EmptyWord;

    bool Inline() const { return (FWord & 1) != 0; }
    bool Wide() const { return (FWord & 2) != 0; }
    // The text in place into Out; returns its length.
    std::size_t Unpack(C* Out) const {
        const std::size_t n = static_cast<std::size_t>((FWord >> 2) & 0x3F);
        const unsigned step = Wide() ? 16 : 8;
        const std::uint64_t mask = Wide() ? 0xFFFF : 0xFF;
        std::uint64_t bits = FWord >> step;
        for (std::size_t i = 0; i < n; ++i, bits >>= step)
            Out[i] = static_cast<C>(bits & mask);
        return n;
    }
    String* Heap() const { return reinterpret_cast<String*>(static_cast<std::uintptr_t>(FWord)); }
    static std::uint64_t HeapWord(String* Text) {
        return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(Text));
    }
    void Release() {
        if (!Inline())
            delete Heap();
        FWord = EmptyWord;
    }

    // The unit's value as the bits it is kept in: a byte is unsigned.
    static std::uint64_t Bits(C Unit) {
        if constexpr (sizeof(C) == 1)
            return static_cast<unsigned char>(Unit);
        else
            return static_cast<std::uint64_t>(Unit);
    }
    void Put(const String& Text) {
        const std::size_t n = Text.size();
        bool narrow = n <= MaxBytes;
        for (std::size_t i = 0; narrow && i < n; ++i)
            narrow = Bits(Text[i]) < 0x100;
        if (narrow) {
            std::uint64_t word = 1 | (static_cast<std::uint64_t>(n) << 2);
            for (std::size_t i = 0; i < n; ++i)
                word |= Bits(Text[i]) << (8 + 8 * i);
            Release();
            FWord = word;
        } else if (sizeof(C) > 1 && n <= MaxUnits) {
            std::uint64_t word = 3 | (static_cast<std::uint64_t>(n) << 2);
            for (std::size_t i = 0; i < n; ++i)
                word |= Bits(Text[i]) << (16 + 16 * i);
            Release();
            FWord = word;
        } else if (!Inline()) {
            *Heap() = Text;
        } else {
            FWord = HeapWord(new String(Text));
        }
    }
};

static_assert(sizeof(TCellText<char>) == 8 && sizeof(TCellText<char16_t>) == 8);
