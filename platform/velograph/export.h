#pragma once
// VELOGRAPH_EXPORT marks what the control's shared library offers to programs built outside this
// project: the library is compiled with every other symbol hidden.

#define VELOGRAPH_EXPORT __attribute__((visibility("default")))
