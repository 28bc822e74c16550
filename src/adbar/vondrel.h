#pragma once
// The advertisement-state library: one state value kept per application
// name and version.

#include "platform/rtl/System.h"

// The state kept for the application; State may be filled with more about it.
Integer Check_Registry(const char* AppName, const char* AppVersion, Integer* State);
// Replaces the state kept for the application by Value.
void Write_Registry(const char* AppName, const char* AppVersion, Integer Value);
