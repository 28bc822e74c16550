#pragma once
// The platform's basic types: 8-bit and UTF-16 strings, the integer aliases,
// the root class and the notification event.

#include <cstdint>
#include <functional>
#include <string>

using AnsiString = std::string;    // bytes, ANSI code page text where shown
using WideString = std::u16string; // UTF-16 code units

using Integer = std::int32_t;
using Cardinal = std::uint32_t;
using SmallInt = std::int16_t;
using Word = std::uint16_t;
using Byte = std::uint8_t;
using Boolean = bool;
using WordBool = bool; // the 16-bit Boolean of the platform's component interfaces

// Root of every platform and program class. Objects are released with Free,
// which does nothing on a null pointer, as on the platform.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

template <class T> inline void Free(T* obj) {
    delete obj;
}

// A method of an object that takes the sender and returns nothing.
using TNotifyEvent = std::function<void(TObject* Sender)>;
