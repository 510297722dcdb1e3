#pragma once
// The control's typed proxies and event slots under the names the programs use: shell::Curve,
// shell::I2 ... A program speaks to its window's plot through shell/ and the forms layer alone,
// so the shell gives it the proxies' names beside its own.

#include "velograph/proxies/plot_events.h"
#include "velograph/proxies/velograph_proxy.h"

namespace shell {

using namespace velograph::proxies;

} // namespace shell
