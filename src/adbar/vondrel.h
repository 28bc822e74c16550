#pragma once
// The calls of the advertisement-state library, libvondrel. The program
// links the library itself, so it does not start without it; the library
// keeps one value for each application name and version (vondrel/vondrel.h
// says where and how).

#include "vondrel/vondrel.h"
