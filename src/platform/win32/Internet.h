#pragma once
// InternetCheckConnectionA: can a connection to the server of an address be
// made? Here: a TCP connection to the address's host and port (the port in
// the address, else 80 for http and 443 for https), opened and closed again,
// within ConnectionTimeoutMs for the name lookup and the connection
// together. Every failure is FALSE: a malformed address, another scheme, an
// unknown host, a refused connection, the time-out. The call blocks the
// calling thread until it has an answer, as the platform's does.
//
// Tests replace the probe with SetConnectionProbe to see what would be
// probed and to decide the answer, without a network.

#include "platform/win32/WinTypes.h"

#include <functional>
#include <string>

// Connect to the server even when the system believes it is offline; the
// only way this probe works anyway.
constexpr DWORD FLAG_ICC_FORCE_CONNECTION = 0x00000001;

// The longest a probe takes, in milliseconds.
constexpr int ConnectionTimeoutMs = 3000;

// lpszUrl: the address, ASCII text (a host name is looked up as it stands).
BOOL InternetCheckConnectionA(LPCSTR lpszUrl, DWORD dwFlags, DWORD dwReserved);

// Decides a probe of Url instead of the network.
using ConnectionProbe = std::function<BOOL(const std::string& Url)>;
// Replaces the probe; an empty one restores the real one. Returns the probe
// that was in place.
ConnectionProbe SetConnectionProbe(ConnectionProbe Probe);

// The real probe, with a time-out in milliseconds.
BOOL ProbeConnection(const std::string& Url, int TimeoutMs);
