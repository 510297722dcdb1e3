#pragma once
/// @file
/// The mark of what the control's shared library offers to programs built outside this project.

/// Marks a class or function the shared library exports: it is compiled with every other symbol
/// hidden.
#define VELOGRAPH_EXPORT __attribute__((visibility("default")))
