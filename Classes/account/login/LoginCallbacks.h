#pragma once

class NativeCallbacks;

/// Adds the Java side's login and self-update callbacks. Each does nothing unless the login screen is running.
void addLoginCallbacks(NativeCallbacks& callbacks);
