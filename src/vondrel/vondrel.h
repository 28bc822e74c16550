#pragma once
// libvondrel: the advertisement state of an application, one 32-bit value
// for each pair of application name and version, kept for the user across
// runs. C calls, so that any program can link the library.
//
// Where: one small file for each pair in $XDG_STATE_HOME/vondrel (an
// absolute path), else ~/.local/state/vondrel. The file's name is made of
// the name's and the version's bytes, every byte that is not an ASCII
// letter, digit, '_' or '-' written as %XX, so any bytes give a safe name; a
// very long one is cut and ends in a hash of the whole. The file holds the
// name and version once more, so a file of another pair is never taken for
// this one's.
//
// A value is written whole or not at all: into a temporary file in the same
// folder, flushed to disk, then renamed over the old file. So two programs
// writing at once leave one of their values, never a mix, and a reader sees
// the old value or the new one.

#include <cstdint>

#if defined(VONDREL_BUILD)
#define VONDREL_API __attribute__((visibility("default")))
#else
#define VONDREL_API
#endif

extern "C" {

// The value stored for the pair, 0 when there is none or the file is
// missing, empty, damaged or another pair's. State, when not null, receives
// the same value. Null texts count as empty.
VONDREL_API std::int32_t Check_Registry(const char* AppName, const char* AppVersion,
                                        std::int32_t* State);

// Stores Value for the pair. Returns 1 when it was stored, 0 when the
// folder or the file could not be written (the old value then stays).
VONDREL_API std::int32_t Write_Registry(const char* AppName, const char* AppVersion,
                                        std::int32_t Value);
}
